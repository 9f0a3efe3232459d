// A stand-in mail program for the tests: a Simple MAPI provider, registered
// the way Windows mail programs register theirs, that notes the message it is
// given in the file named by ZBK_MAPI_JOURNAL (UTF-8, one field a line) and
// answers ZBK_MAPI_REPONSE (0, success, when unset). It reads the message
// through the SDK's own structures, not the program's, so that a fault in the
// program's copy of them shows.
#include <windows.h>
// windows.h first: mapi.h uses its types.
#include <mapi.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::wstring variable(const wchar_t* nom) {
  wchar_t valeur[1024];
  const DWORD n = ::GetEnvironmentVariableW(nom, valeur, 1024);
  return n > 0 && n < 1024 ? std::wstring(valeur, n) : std::wstring();
}

// The wide message has the ANSI one's layout, its texts in UTF-16.
std::string texte(LPSTR s) {
  if (s == nullptr) return "(aucun)";
  const auto* w = reinterpret_cast<const wchar_t*>(s);
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
  std::string u(static_cast<size_t>(n > 0 ? n - 1 : 0), '\0');
  if (n > 1) ::WideCharToMultiByte(CP_UTF8, 0, w, -1, u.data(), n, nullptr, nullptr);
  return u;
}

}  // namespace

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMailW(LHANDLE session, ULONG_PTR fenetre, lpMapiMessage m, FLAGS options,
                  ULONG reserve) {
  const std::filesystem::path journal(variable(L"ZBK_MAPI_JOURNAL"));
  if (journal.empty() || m == nullptr) return MAPI_E_FAILURE;
  const std::filesystem::path partiel(journal.native() + L".part");
  {
    // Written aside then renamed, so that a test seeing the journal sees it whole.
    std::ofstream j(partiel, std::ios::binary | std::ios::trunc);
    j << "session=" << session << "\nfenetre=" << fenetre << "\noptions=" << options
      << "\nreserve=" << reserve << "\nsujet=" << texte(m->lpszSubject)
      << "\ntexte=" << texte(m->lpszNoteText) << "\ndrapeaux=" << m->flFlags
      << "\nexpediteur=" << (m->lpOriginator ? "oui" : "(aucun)")
      << "\ndestinataires=" << m->nRecipCount << '\n';
    for (ULONG i = 0; i < m->nRecipCount; ++i) {
      const MapiRecipDesc& d = m->lpRecips[i];
      j << "destinataire=" << d.ulRecipClass << '|' << texte(d.lpszName) << '|'
        << texte(d.lpszAddress) << '\n';
    }
    j << "fichiers=" << m->nFileCount << '\n';
    for (ULONG i = 0; i < m->nFileCount; ++i) {
      const MapiFileDesc& f = m->lpFiles[i];
      j << "fichier=" << static_cast<LONG>(f.nPosition) << '|' << texte(f.lpszPathName) << '|'
        << texte(f.lpszFileName) << '\n';
    }
  }
  ::MoveFileExW(partiel.c_str(), journal.c_str(), MOVEFILE_REPLACE_EXISTING);
  const std::wstring reponse = variable(L"ZBK_MAPI_REPONSE");
  return reponse.empty() ? SUCCESS_SUCCESS : std::stoul(reponse);
}
