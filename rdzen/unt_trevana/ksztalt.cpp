/*
 * Finds a shape object by its Typ_Przekroju value and tests whether a point lies inside an
 * outline.
 */
#include "rdzen/unt_trevana/ksztalt.hpp"

#include <cmath>
#include <iterator>

namespace trevana {

const TKsztalt *Ksztalt(std::uint8_t typ) {
    // One line per shape, in the order of the Typ_Przekroju values.
    static const TKsztalt *const ksztalty[] = {
        &Ksztalt_Prostokata(),
        &Ksztalt_Teownika(),
        &Ksztalt_Dwuteownika(),
        &Ksztalt_Kola(),
    };
    return typ < std::size(ksztalty) ? ksztalty[typ] : nullptr;
}

const TKsztalt &Ksztalt_Lub(std::uint8_t typ, const TKsztalt &inny) {
    const TKsztalt *ksztalt = Ksztalt(typ);
    return ksztalt ? *ksztalt : inny;
}

bool Wewnatrz(const TObrys &obrys, double x, double y) {
    if (obrys.Kolo()) return std::hypot(x, y) <= obrys.r;
    bool wewnatrz = false;
    const std::vector<TNarozeObrysu> &n = obrys.Naroza;
    for (std::size_t i = 0; i < n.size(); ++i) {
        const TNarozeObrysu &a = n[i], &b = n[(i + 1) % n.size()];
        // The first test counts a corner shared by two edges once and skips horizontal edges, so
        // b.y - a.y is not zero when the division runs.
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y))
            wewnatrz = !wewnatrz;
    }
    return wewnatrz;
}

} // namespace trevana
