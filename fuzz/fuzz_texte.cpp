// The integer conversion, the Windows-1252 conversions and the decoding of
// reports over any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/CompteRendu.h"
#include "formats/Cp1252.h"
#include "formats/Entier.h"
#include "formats/Erreurs.h"
#include "formats/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  try {
    const std::int32_t v = zbk::StrToInt(texte);
    if (zbk::StrToInt(zbk::IntToStr(v)) != v) std::abort();
  } catch (const zbk::ErreurConversion&) {
  }
  // Every byte string survives Windows-1252 -> UTF-8 -> Windows-1252.
  if (zbk::utf8VersCp1252(zbk::cp1252VersUtf8(texte)) != texte) std::abort();
  (void)zbk::utf8VersCp1252(texte);
  // A report always decodes to valid UTF-8 whose line ends are all CR LF.
  const std::string rapport = zbk::finsDeLigne(zbk::compteRenduEnUtf8(texte), "\r\n");
  if (!zbk::estUtf8(rapport)) std::abort();
  for (std::size_t i = 0; i < rapport.size(); ++i) {
    if (rapport[i] == '\r' && (i + 1 == rapport.size() || rapport[i + 1] != '\n')) std::abort();
    if (rapport[i] == '\n' && (i == 0 || rapport[i - 1] != '\r')) std::abort();
  }
  return 0;
}
