// What trevana-cli prints for a run: the calculation report as text, or one
// JSON object; and the report itself, for its PDF.
#pragma once

#include "prj_trevana_cli/bieg.hpp"
#include "rdzen/unt_trevana/raport.hpp"

#include "prj_trevana_cli/pisarz_json.hpp"

#include <string>
#include <string_view>

namespace trevana {

// The report of a run in the run's language (dated `data`); the data file
// spelled by Pisownia_Nazwy.
TRaportObliczen Raport_Biegu(const TBiegPliku &bieg, const std::string &data);

// The readable report, numbers with the decimal comma.
std::string Raport_Tekstowy(const TBiegPliku &bieg);

// The JSON object of a run: file, the PDF report (when `pdf`, its path, is
// given), outcome, message, the design records, Przesuniecie_SC, results,
// captions, visible, the section resistance (when checked; with its curve
// when `krzywa`) and the notes of the report. The file's name is spelled by
// Pisownia_Nazwy.
void Raport_Json(TPisarzJson &j, const TBiegPliku &bieg, bool krzywa = false,
                 std::string_view pdf = {});
std::string Raport_Json(const TBiegPliku &bieg, bool krzywa = false);

} // namespace trevana
