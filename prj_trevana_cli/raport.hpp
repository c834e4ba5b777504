// What trevana-cli prints for a run: a calculation report to be checked by
// hand, or one JSON object.
#pragma once

#include "prj_trevana_cli/bieg.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace trevana {

// The readable report in the run's language, numbers with the decimal comma.
std::string Raport_Tekstowy(const TBiegPliku &bieg);

// The JSON object of a run: file, outcome, message, the design records,
// Przesuniecie_SC, results, captions and visible.
nlohmann::ordered_json Raport_Json(const TBiegPliku &bieg);

} // namespace trevana
