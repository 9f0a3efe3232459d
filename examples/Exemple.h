// The example team bundled with the program (examples/zoviv.zbki).
#pragma once

#include "formats/Records.h"

namespace zbk {
TEquipeIni equipeExemple();
}
