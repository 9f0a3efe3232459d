// The single instance's wire on Windows: a named pipe that only the current
// user on this machine may open (PIPE_REJECT_REMOTE_CLIENTS, and a security
// descriptor naming that user alone). Each connection is served on a thread
// of its own with a deadline, so that one which never finishes blocks
// neither the interface nor the other starts.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h.
#include <sddl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "Guichet.h"
#include "MessageInstance.h"

namespace zbk::instance {

namespace {

// Each served connection has the same limit as the choosing lock.
constexpr DWORD DelaiConnexionMs = DWORD(DelaiVerrouMs);
constexpr std::size_t ConnexionsAuPlus = 64;

std::wstring large(const std::string& texte) {
  std::wstring w;
  if (texte.empty()) return w;
  // The first call measures the wide length, and the second fills the string.
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), int(texte.size()), nullptr, 0);
  w.resize(std::size_t(n));
  ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), int(texte.size()), w.data(), n);
  return w;
}

// The address is a path in the user's own folders: its characters make the
// pipe's name, which is global to the machine.
std::wstring nomDuTube(const std::string& adresse) {
  std::wstring nom = large(adresse);
  for (wchar_t& c : nom)
    if (c == L'\\' || c == L'/' || c == L':') c = L'_';
  // Only the last 200 characters are kept.
  if (nom.size() > 200) nom = nom.substr(nom.size() - 200);
  return L"\\\\.\\pipe\\zoviv-" + nom;
}

class Poignee {
 public:
  explicit Poignee(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  Poignee(Poignee&& p) noexcept : h_(std::exchange(p.h_, INVALID_HANDLE_VALUE)) {}
  Poignee& operator=(Poignee&& p) noexcept {
    std::swap(h_, p.h_);
    return *this;
  }
  ~Poignee() {
    if (*this) ::CloseHandle(h_);
  }
  HANDLE get() const { return h_; }
  // INVALID_HANDLE_VALUE (failed CreateFileW or CreateNamedPipeW) and null (failed CreateEventW)
  // both count as empty.
  explicit operator bool() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }

 private:
  HANDLE h_;
};

// One overlapped read or write of at most `taille` bytes, waited for until
// `delaiMs` or `arret` is set. The bytes moved, or -1.
long echanger(HANDLE tube, bool ecrire, void* octets, DWORD taille, DWORD delaiMs,
              HANDLE arret = nullptr) {
  // A manual-reset event, not yet set, which signals the end of this one operation.
  Poignee evenement(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  OVERLAPPED ov{};
  ov.hEvent = evenement.get();
  DWORD n = 0;
  const BOOL fait = ecrire ? ::WriteFile(tube, octets, taille, &n, &ov)
                           : ::ReadFile(tube, octets, taille, &n, &ov);
  // On immediate completion the event is set as well, so the wait below returns at once.
  if (!fait && ::GetLastError() != ERROR_IO_PENDING) return -1;
  const HANDLE attente[] = {evenement.get(), arret};
  // Without arret, only the event is waited for.
  const DWORD r = ::WaitForMultipleObjects(arret ? 2 : 1, attente, FALSE, delaiMs);
  // On timeout or arret, the operation is cancelled, and the code waits until the cancel is done
  // before ov and the buffer leave scope.
  if (r != WAIT_OBJECT_0) {
    ::CancelIoEx(tube, &ov);
    ::GetOverlappedResult(tube, &ov, &n, TRUE);
    return -1;
  }
  if (!::GetOverlappedResult(tube, &ov, &n, FALSE)) return -1;
  return long(n);
}

bool envoyer(HANDLE tube, std::string octets, DWORD delaiMs) {
  std::size_t fait = 0;
  while (fait < octets.size()) {
    const long n = echanger(tube, true, octets.data() + fait,
                            DWORD(std::min<std::size_t>(octets.size() - fait, 1 << 16)), delaiMs);
    if (n <= 0) return false;
    fait += std::size_t(n);
  }
  return true;
}

// "Only this user": the pipe's access list names the user of this process.
struct Securite {
  SECURITY_ATTRIBUTES attributs{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
  PSECURITY_DESCRIPTOR descripteur = nullptr;
  ~Securite() {
    if (descripteur) ::LocalFree(descripteur);
  }
  bool preparer() {
    HANDLE jeton = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &jeton)) return false;
    DWORD taille = 0;
    ::GetTokenInformation(jeton, TokenUser, nullptr, 0, &taille);
    std::string tampon(taille, '\0');
    LPWSTR sid = nullptr;
    const bool lu =
        ::GetTokenInformation(jeton, TokenUser, tampon.data(), taille, &taille) &&
        ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(tampon.data())->User.Sid, &sid);
    ::CloseHandle(jeton);
    if (!lu) return false;
    // A protected DACL with one entry allowing generic all to the process user's SID. Protected
    // means no inherited entries are added.
    const std::wstring sddl = L"D:P(A;;GA;;;" + std::wstring(sid) + L")";
    ::LocalFree(sid);
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                &descripteur, nullptr))
      return false;
    // The descriptor belongs to this Securite and is freed in its destructor. GuichetWindows keeps
    // it alive for each new pipe instance.
    attributs.lpSecurityDescriptor = descripteur;
    return true;
  }
};

}  // namespace

Remise confier(const std::string& adresse, const std::vector<std::string>& noms) {
  const std::wstring nom = nomDuTube(adresse);
  Poignee tube;
  for (int essai = 0; essai < 2 && !tube; ++essai) {
    // Share mode 0 and overlapped I/O, so echanger can limit every read and write.
    tube = Poignee(::CreateFileW(nom.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    if (tube) break;
    // Any error but busy means no pipe by that name.
    if (::GetLastError() != ERROR_PIPE_BUSY) return Remise::Absent;
    // Every instance of the pipe is busy: the listener is slow to take us.
    if (!::WaitNamedPipeW(nom.c_str(), DelaiMs)) return Remise::Muet;
  }
  // Still busy after both tries: somebody listens but did not take this start.
  if (!tube) return Remise::Muet;
  if (!envoyer(tube.get(), encoder(noms), DelaiOccupeMs)) return Remise::Muet;
  char reponse = 0;
  if (echanger(tube.get(), false, &reponse, 1, DelaiOccupeMs) != 1 || reponse != Recu)
    return Remise::Muet;
  return envoyer(tube.get(), std::string(1, Ouvrir), DelaiMs) ? Remise::Faite : Remise::Muet;
}

// Sharing read and write lets other starts open the same file and compete for the lock. Only byte
// 0 is locked.
std::optional<Verrou> Verrou::prendre(const std::string& chemin, int delaiMs) {
  const HANDLE h = ::CreateFileW(large(chemin).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  const auto debut = std::chrono::steady_clock::now();
  for (;;) {
    OVERLAPPED ov{};
    if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
      return Verrou(reinterpret_cast<std::intptr_t>(h));
    const auto ecoule = std::chrono::steady_clock::now() - debut;
    if (::GetLastError() != ERROR_LOCK_VIOLATION || ecoule >= std::chrono::milliseconds(delaiMs)) {
      ::CloseHandle(h);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

Verrou::Verrou(Verrou&& autre) noexcept : poignee_(std::exchange(autre.poignee_, -1)) {}

Verrou::~Verrou() {
  // -1 marks a moved-from lock, whose handle now belongs to another.
  if (poignee_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(poignee_));
}

namespace {

class GuichetWindows final : public Guichet {
 public:
  GuichetWindows(std::wstring nom, Poignee premier, Poignee arret, Reception reception,
                 std::unique_ptr<Securite> securite)
      : nom_(std::move(nom)),
        arret_(std::move(arret)),
        reception_(std::move(reception)),
        securite_(std::move(securite)),
        fil_([this, p = std::move(premier)]() mutable { ecouter(std::move(p)); }) {}

  ~GuichetWindows() override {
    ::SetEvent(arret_.get());
    fil_.join();
    // ecouter has ended, so no thread is added meanwhile. The serving threads never take mutex_,
    // so joining them under it cannot stall.
    std::lock_guard garde(mutex_);
    for (std::thread& t : connexions_) t.join();
  }

 private:
  // Later instances use the options of the first, without FILE_FLAG_FIRST_PIPE_INSTANCE.
  Poignee nouvelleInstance() {
    return Poignee(::CreateNamedPipeW(
        nom_.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, 1 << 16, 1 << 16, 0, &securite_->attributs));
  }

  void ecouter(Poignee tube) {
    // Listening stops once a new instance cannot be made.
    while (tube) {
      Poignee evenement(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
      OVERLAPPED ov{};
      ov.hEvent = evenement.get();
      bool relie = ::ConnectNamedPipe(tube.get(), &ov) != 0;
      if (!relie) {
        const DWORD e = ::GetLastError();
        // A client that connected between creation and this call is already linked.
        relie = e == ERROR_PIPE_CONNECTED;
        if (e == ERROR_IO_PENDING) {
          const HANDLE attente[] = {evenement.get(), arret_.get()};
          // When arret_ is set, the wait is cancelled and completed before ov leaves scope, and
          // listening ends.
          if (::WaitForMultipleObjects(2, attente, FALSE, INFINITE) != WAIT_OBJECT_0) {
            ::CancelIoEx(tube.get(), &ov);
            DWORD n = 0;
            ::GetOverlappedResult(tube.get(), &ov, &n, TRUE);
            return;
          }
          DWORD n = 0;
          relie = ::GetOverlappedResult(tube.get(), &ov, &n, FALSE) != 0;
        }
      }
      // A failed connect drops the instance, and a fresh one takes its place.
      if (relie) servirAPart(std::move(tube));
      tube = nouvelleInstance();
    }
  }

  void servirAPart(Poignee tube) {
    std::lock_guard garde(mutex_);
    // Past 64 active connections, the instance is closed as this function returns.
    if (actives_ >= ConnexionsAuPlus) return;
    ++actives_;
    // Each thread stays in the list and is joined only by the destructor.
    connexions_.emplace_back([this, t = std::move(tube)]() mutable {
      servir(t.get());
      ::DisconnectNamedPipe(t.get());
      // actives_ is atomic because it is lowered here without mutex_.
      --actives_;
    });
  }

  void servir(HANDLE tube) {
    // One deadline covers the whole exchange, counted from the connection.
    const auto limite =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(DelaiConnexionMs);
    const auto reste = [&] {
      const auto r = std::chrono::duration_cast<std::chrono::milliseconds>(
          limite - std::chrono::steady_clock::now());
      // Once the deadline is past, reste() is 0, so each echanger waits no time and cancels unless
      // already done.
      return DWORD(std::max<long long>(r.count(), 0));
    };
    std::string recu;
    char tampon[65536];
    for (;;) {
      const long n = echanger(tube, false, tampon, sizeof tampon, reste(), arret_.get());
      // A read of 0 bytes, a failure, a timeout or arret ends the connection.
      if (n <= 0) return;
      recu.append(tampon, std::size_t(n));
      // The whole buffer is decoded, so a message split across reads is read once complete.
      Message m = decoder(recu);
      if (m.lecture == Lecture::Refuse) return;
      if (m.lecture == Lecture::Incomplet) continue;
      char accuse = Recu;
      if (echanger(tube, true, &accuse, 1, reste(), arret_.get()) != 1) return;
      char ordre = 0;
      // Any other byte, or no byte by the deadline, drops the names without handing them over.
      if (echanger(tube, false, &ordre, 1, reste(), arret_.get()) == 1 && ordre == Ouvrir)
        reception_(std::move(m.noms));
      return;
    }
  }

  std::wstring nom_;
  Poignee arret_;
  Reception reception_;
  std::unique_ptr<Securite> securite_;
  std::mutex mutex_;
  std::list<std::thread> connexions_;
  std::atomic<std::size_t> actives_{0};
  std::thread fil_;  // last: started once everything it uses is there
};

}  // namespace

std::unique_ptr<Guichet> Guichet::ouvrir(const std::string& adresse, Reception reception) {
  auto securite = std::make_unique<Securite>();
  if (!securite->preparer()) return nullptr;
  const std::wstring nom = nomDuTube(adresse);
  // The first instance: fails while another program serves that name.
  Poignee premier(::CreateNamedPipeW(
      nom.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
      PIPE_UNLIMITED_INSTANCES, 1 << 16, 1 << 16, 0, &securite->attributs));
  // Fails when the name already has an instance, that is, while another program serves there.
  if (!premier) return nullptr;
  Poignee arret(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  // Without the stop event, the listening thread could never be ended.
  if (!arret) return nullptr;
  return std::make_unique<GuichetWindows>(nom, std::move(premier), std::move(arret),
                                          std::move(reception), std::move(securite));
}

}  // namespace zbk::instance
