// Tests whose subject one system lacks, or that Wine cannot show: reported
// as skipped with their reason, never passed in silence.
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zbk::test {

// Whether this Windows program runs under Wine rather than Windows.
inline bool sousWine() {
#ifdef _WIN32
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
  return false;
#endif
}

}  // namespace zbk::test

#ifdef _WIN32
#define ZBK_POSIX_SEULEMENT(raison) GTEST_SKIP() << "posix seulement : " raison
#else
#define ZBK_POSIX_SEULEMENT(raison) static_cast<void>(0)
#endif

#define ZBK_SAUF_SOUS_WINE(raison) \
  if (zbk::test::sousWine()) GTEST_SKIP() << "Wine : " raison
