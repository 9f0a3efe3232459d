/* The floor of a hand-over: a plain C client sending the running zoviv the
 * same message a second start sends (a count of names, then each name's
 * length and bytes, little-endian), waiting for its answer and telling it to
 * open. Usage: client_remise SOCKET FILE... */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

static void ajouter32(char** p, uint32_t v) {
  for (int k = 0; k < 4; ++k) *(*p)++ = (char)((v >> (8 * k)) & 0xFF);
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  size_t taille = 4;
  for (int i = 2; i < argc; ++i) taille += 4 + strlen(argv[i]);
  char* message = malloc(taille);
  char* p = message;
  ajouter32(&p, (uint32_t)(argc - 2));
  for (int i = 2; i < argc; ++i) {
    const size_t n = strlen(argv[i]);
    ajouter32(&p, (uint32_t)n);
    memcpy(p, argv[i], n);
    p += n;
  }
  struct sockaddr_un a = {.sun_family = AF_UNIX};
  strncpy(a.sun_path, argv[1], sizeof a.sun_path - 1);
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  if (s < 0 || connect(s, (struct sockaddr*)&a, sizeof a) != 0) return 1;
  if (write(s, message, taille) != (ssize_t)taille) return 1;
  char reponse = 0;
  if (read(s, &reponse, 1) != 1 || reponse != 'k') return 1;
  const char ouvrir = 'o';
  if (write(s, &ouvrir, 1) != 1) return 1;
  close(s);
  free(message);
  return 0;
}
