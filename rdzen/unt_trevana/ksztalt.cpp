#include "rdzen/unt_trevana/ksztalt.hpp"

#include <array>

namespace trevana {

const TKsztalt *Ksztalt(std::uint8_t typ) {
    // One line per shape, in the order of the Typ_Przekroju values.
    static const std::array<const TKsztalt *, 4> ksztalty = {
        &Ksztalt_Prostokata(),
        &Ksztalt_Teownika(),
        &Ksztalt_Dwuteownika(),
        &Ksztalt_Kola(),
    };
    return typ < ksztalty.size() ? ksztalty[typ] : nullptr;
}

} // namespace trevana
