/* The floor zoviv-cli is measured against: the same files read the plainest
 * way, open/read/close, names from a list (one a line) or from the command
 * line, nothing parsed and nothing written.
 *
 *   plancher_lecture --depuis LISTE | plancher_lecture FICHIER...
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char tampon[65536];
static unsigned long long total;

static int lire(const char* nom) {
  const int fd = open(nom, O_RDONLY);
  if (fd < 0) return 1;
  ssize_t n;
  while ((n = read(fd, tampon, sizeof tampon)) > 0) total += (unsigned long long)n;
  close(fd);
  return n < 0;
}

int main(int argc, char** argv) {
  int echecs = 0;
  if (argc == 3 && strcmp(argv[1], "--depuis") == 0) {
    FILE* liste = strcmp(argv[2], "-") == 0 ? stdin : fopen(argv[2], "r");
    if (liste == NULL) return 2;
    char* ligne = NULL;
    size_t capacite = 0;
    ssize_t n;
    while ((n = getline(&ligne, &capacite, liste)) > 0) {
      if (ligne[n - 1] == '\n') ligne[n - 1] = '\0';
      echecs += lire(ligne);
    }
    free(ligne);
  } else {
    for (int i = 1; i < argc; ++i) echecs += lire(argv[i]);
  }
  /* The total keeps the reads from being optimised away and checks the run. */
  fprintf(stderr, "%llu octets\n", total);
  return echecs != 0;
}
