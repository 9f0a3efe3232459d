/*
 * Starts the program through executer, with nothing run before the frame.
 */
#include "Principal.h"

int main(int argc, char* argv[]) {
  return zbk::executer(argc, argv);
}
