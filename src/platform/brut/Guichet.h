// The single instance's wire, in plain C++ with the system's own calls: a
// start asks and hands its files over before any GUI exists, so it loads no
// more than the C library needs. One source per system does the calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zbk::instance {

// A running program answers from its loop at once. One that has not answered
// within about a second while stopped (SIGSTOP, a debugger) is treated as gone
// for this start, which runs on its own; one still starting (a slow machine,
// a busy one) is given a few seconds more, or two programs would run. Since
// the running program opens the files only when this start says so, one
// stopped and resumed later never opens files kept here.
inline constexpr int DelaiMs = 1000;
inline constexpr int DelaiOccupeMs = 5000;
// Held by the start choosing, which may wait for all of the above: a start
// that gave up earlier would run beside the instance.
inline constexpr int DelaiVerrouMs = DelaiMs + DelaiOccupeMs + DelaiMs;

// Nobody listens: Absent; somebody listens but does not answer: Muet.
enum class Remise { Faite, Absent, Muet };

// Hands `noms` (the system's bytes of each name) to the program listening at
// `adresse`, and says once it has them and was told to open them.
Remise confier(const std::string& adresse, const std::vector<std::string>& noms);

// Held while a start chooses between handing over and serving, so that two
// starts at once do not both serve. The system lets it go if the holder dies.
class Verrou {
 public:
  // Empty when it could not be had within `delaiMs`.
  static std::optional<Verrou> prendre(const std::string& chemin, int delaiMs);
  Verrou(Verrou&& autre) noexcept;
  Verrou& operator=(Verrou&&) = delete;
  ~Verrou();

 private:
  explicit Verrou(std::intptr_t poignee) : poignee_(poignee) {}
  std::intptr_t poignee_;  // the system's handle of the held file
};

// The running program's end of the wire, served on a thread of its own so
// that a connection which never finishes blocks neither the interface nor
// the other starts.
class Guichet {
 public:
  // Called on the guichet's thread with the names of a start that handed
  // them over whole and said to open them (maybe none: show the frame).
  using Reception = std::function<void(std::vector<std::string> noms)>;

  // Takes `adresse` over (whatever a program that ended without cleaning up
  // left there) and listens, the current user alone allowed to connect.
  // Null when it cannot.
  static std::unique_ptr<Guichet> ouvrir(const std::string& adresse, Reception reception);
  virtual ~Guichet() = default;

 protected:
  Guichet() = default;
};

}  // namespace zbk::instance
