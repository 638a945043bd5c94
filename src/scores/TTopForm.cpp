#include "scores/TTopForm.h"

namespace kolvar {

TTopForm::TTopForm(Okno& okno, std::string adresar) : okno_(okno), adresar_(std::move(adresar)) {}
std::array<TopRadek, 5> TTopForm::FormShow() { return {}; }
bool TTopForm::ZadejJmeno(std::int32_t) { return false; }

} // namespace kolvar
