// The integer conversion and the Windows-1252 conversions over any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/Cp1252.h"
#include "formats/Entier.h"
#include "formats/Erreurs.h"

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
  return 0;
}
