// The materials of the section resistance: the parabola-rectangle diagram
// of the concrete, EN 1992-1-1 3.1.7(1), and the bilinear diagram of the
// steel, 3.2.7(2)b.
#include "rdzen/unt_trevana/nosnosc.hpp"

#include "rdzen/unt_trevana/calki_betonu.hpp"
#include "rdzen/unt_trevana/wzory_materialy.hpp"

#include <algorithm>

namespace trevana {

TBeton Beton(double fcd, double fck) {
    return TBeton{fcd, wzory::n_paraboli(fck), wzory::eps_c2(fck), wzory::eps_cu2(fck)};
}

// σc [MPa], EN 1992-1-1 3.1.7(1), eq. (3.17) and (3.18)
double sigma_c(double eps, const TBeton &b) {
    if (eps <= 0) return 0.0;
    if (eps >= b.eps_c2) return b.fcd;
    return b.fcd * (1.0 - calki::potega_n(1.0 - eps / b.eps_c2, b.n));
}

// σs [MPa], EN 1992-1-1 3.2.7(2)b: Es·ε within ±fyd
double sigma_s(double eps, double Es, double fyd) {
    return std::clamp(Es * eps, -fyd, fyd);
}

} // namespace trevana
