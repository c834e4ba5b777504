/*
 * Gives the parabola's exponent and strains for a concrete strength, taking constants up to and
 * including the limit and checked expressions above it.
 */
#include "rdzen/unt_trevana/wzory_materialy.hpp"

#include "rdzen/unt_rtl/rtl.hpp"

namespace trevana::wzory {

using rtl::R;

namespace {

// [(90 − fck)/100]⁴ [-], the common term of n and εcu2
R czwarta_potega_90(double fck) {
    const R a = (R(90.0) - fck) / 100.0;
    return a * a * a * a;
}

} // namespace

double n_paraboli(double fck) {
    if (fck <= fck_granica_paraboli) return 2.0;
    return (1.4 + 23.4 * czwarta_potega_90(fck)).v();
}

double eps_c2(double fck) {
    // The early return also keeps a negative base out of the fractional power below.
    if (fck <= fck_granica_paraboli) return 2.0;
    return (2.0 + 0.085 * rtl::potega(R(fck) - 50.0, 0.53)).v();
}

double eps_cu2(double fck) {
    if (fck <= fck_granica_paraboli) return 3.5;
    return (2.6 + 35.0 * czwarta_potega_90(fck)).v();
}

} // namespace trevana::wzory
