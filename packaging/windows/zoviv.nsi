; zoviv's installer, for the current user: no administrator rights, the
; program under the user's own programs folder, a Start-menu entry, the
; game's file types under HKCU\Software\Classes, and an uninstaller that
; removes exactly what was added. /S installs and uninstalls silently.
;
; scripts/paquets_windows.sh gives: VERSION, SORTIE (the installer's name),
; ICONE (zoviv.ico), FICHIERS and SUPPRESSIONS (the portable folder's files
; to install and to delete, generated from the folder itself).
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define NOM "Zembak Arena Util"
!define EDITEUR "zoviv developers"
!define DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\zoviv"
!define CLASSES "Software\Classes"
!define DESINSTALLEUR "desinstaller.exe"
; What the file types pointed to before, put back at uninstallation.
!define PRECEDENTS "${DESINSTALLATION}\AssociationsPrecedentes"

Name "${NOM}"
OutFile "${SORTIE}"
InstallDir "$LOCALAPPDATA\Programs\zoviv"
BrandingText "${NOM} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zoviv.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "${NOM}"
VIAddVersionKey /LANG=${LANG_FRENCH} "CompanyName" "${EDITEUR}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "Installation de ${NOM}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "LegalCopyright" "© 2026 ${EDITEUR}, GPL-3.0-or-later"

; A file type: its description as Explorer shows it, its icon (a resource
; number in zoviv.exe) and the "open" verb.
!macro TYPE PROGID DESCRIPTION ICONE_NUMERO
  WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "${DESCRIPTION}"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\zoviv.exe,-${ICONE_NUMERO}"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\zoviv.exe" "%1"'
!macroend

; An extension opens with PROGID; the program it opened with before is kept
; to be put back, and stays in "Ouvrir avec".
!macro EXTENSION EXT PROGID
  ReadRegStr $0 HKCU "${CLASSES}\${EXT}" ""
  ${If} $0 != ""
  ${AndIf} $0 != "${PROGID}"
    WriteRegStr HKCU "${PRECEDENTS}" "${EXT}" $0
  ${EndIf}
  WriteRegStr HKCU "${CLASSES}\${EXT}" "" "${PROGID}"
  WriteRegStr HKCU "${CLASSES}\${EXT}\OpenWithProgids" "${PROGID}" ""
!macroend

; Only what is still ours goes: another program may have taken the
; extension since.
!macro RETIRER_EXTENSION EXT PROGID
  ReadRegStr $0 HKCU "${CLASSES}\${EXT}" ""
  ${If} $0 == "${PROGID}"
    ReadRegStr $1 HKCU "${PRECEDENTS}" "${EXT}"
    ${If} $1 != ""
      WriteRegStr HKCU "${CLASSES}\${EXT}" "" $1
    ${Else}
      DeleteRegValue HKCU "${CLASSES}\${EXT}" ""
    ${EndIf}
  ${EndIf}
  DeleteRegValue HKCU "${CLASSES}\${EXT}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\${EXT}\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASSES}\${EXT}"
!macroend

; The same French names as the Linux desktop's file types.
!macro TYPES_DU_JEU FAIRE
  !insertmacro ${FAIRE} .zbki zoviv.equipe
  !insertmacro ${FAIRE} .zbi zoviv.equipe
  !insertmacro ${FAIRE} .zbk zoviv.ordres
  !insertmacro ${FAIRE} .ord zoviv.ordres
  !insertmacro ${FAIRE} .cr zoviv.compte-rendu
!macroend

Section
  SetOutPath "$INSTDIR"
  !include "${FICHIERS}"
  WriteUninstaller "$INSTDIR\${DESINSTALLEUR}"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${NOM}.lnk" "$INSTDIR\zoviv.exe" "" "$INSTDIR\zoviv.exe" 0 \
    SW_SHOWNORMAL "" "Voir les fichiers d'équipe et saisir les ordres de match"

  !insertmacro TYPE zoviv.equipe "Fichier d'équipe initial ZBK" 2
  !insertmacro TYPE zoviv.ordres "Fichier d'ordres de match ZBK" 3
  !insertmacro TYPE zoviv.compte-rendu "Compte rendu de match ZBK" 4
  !insertmacro TYPES_DU_JEU EXTENSION

  WriteRegStr HKCU "${DESINSTALLATION}" "DisplayName" "${NOM}"
  WriteRegStr HKCU "${DESINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${DESINSTALLATION}" "Publisher" "${EDITEUR}"
  WriteRegStr HKCU "${DESINSTALLATION}" "DisplayIcon" "$INSTDIR\zoviv.exe,0"
  WriteRegStr HKCU "${DESINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${DESINSTALLATION}" "UninstallString" '"$INSTDIR\${DESINSTALLEUR}"'
  WriteRegStr HKCU "${DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\${DESINSTALLEUR}" /S'
  WriteRegDWORD HKCU "${DESINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKCU "${DESINSTALLATION}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${DESINSTALLATION}" "EstimatedSize" $0

  ; Explorer shows the new icons at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  !include "${SUPPRESSIONS}"
  Delete "$INSTDIR\${DESINSTALLEUR}"
  ; Only if empty: what the user put there stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NOM}.lnk"

  !insertmacro TYPES_DU_JEU RETIRER_EXTENSION
  DeleteRegKey HKCU "${CLASSES}\zoviv.equipe"
  DeleteRegKey HKCU "${CLASSES}\zoviv.ordres"
  DeleteRegKey HKCU "${CLASSES}\zoviv.compte-rendu"
  DeleteRegKey HKCU "${DESINSTALLATION}"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
