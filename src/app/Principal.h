// The program's main, shared with the test build of the program: whatever
// `avantCadre` does runs once the application exists, before the frame is
// made; false ends the program with status 2.
#pragma once

#include <functional>

namespace zbk {

int executer(int argc, char* argv[], const std::function<bool()>& avantCadre = {});

}  // namespace zbk
