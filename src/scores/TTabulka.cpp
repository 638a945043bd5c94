#include "scores/TTabulka.h"

namespace kolvar {

// The file format arrives with the best-players issue.
TTabulka::TTabulka(Okno& okno, std::string adresar) : okno_(okno), adresar_(std::move(adresar)) {}
void TTabulka::Load() {}
void TTabulka::Save() {}
void TTabulka::XORData() {}
bool TTabulka::BudeVTabulce(std::int32_t body) const { return body > Zaznamy[5].Body; }
void TTabulka::VlozZaznam(const TZaznam&) {}

} // namespace kolvar
