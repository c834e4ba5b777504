// The arrange-bars inputs of the window's start-up section, shared by the
// tests of the arrange-bars model and of its dialog.
#pragma once

#include "rdzen/unt_trevana/model_okna.hpp"

#include <cstdint>

namespace testy {

// The window's start-up section (rectangle 0,4 × 0,6 m; T and double-T with
// bs 0,2 and flanges 0,1 thick; circle r 0,3 m), NEd 300 kN, fyd 435 MPa.
inline trevana::TDaneRozmieszczenia Dane_Rozmieszczenia(std::uint8_t typ, std::uint8_t jezyk = 0) {
    trevana::TDaneRozmieszczenia d;
    d.Typ_Przekroju = typ;
    d.Przekroj.bd1 = 0.4;
    d.Przekroj.bd2 = 0.4;
    d.Przekroj.bs = 0.2;
    d.Przekroj.h = 0.6;
    d.Przekroj.t1 = 0.1;
    d.Przekroj.t2 = 0.1;
    d.Przekroj.r = 0.3;
    d.NEd = 300;
    d.fyd = 435;
    d.Jezyk = jezyk;
    return d;
}

} // namespace testy
