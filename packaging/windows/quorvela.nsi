; The Windows installer: Quorvela in Program Files, a Start-menu entry and, when the player ticks
; it, a desktop shortcut, an entry with its uninstaller under "App e funzionalità", the licence
; page, all in Italian. The player's data in %LOCALAPPDATA%\Quorvela belongs to the player: the
; uninstaller never touches it, and both last pages say so.
; A silent install (/S) makes the desktop shortcut too when given /DESKTOP.
;
; makensis -INPUTCHARSET UTF8 -DVERSION=x.y.z -DAPP_DIR=<program folder> -DFILE_LIST=<uninstall-files.nsh>
;          -DSIZE_KB_FILE=<size-kb.nsh> -DLICENSE_FILE=<text> -DICON_FILE=<program icon .ico>
;          -DOUTFILE=<setup.exe> quorvela.nsi
; FILE_LIST and SIZE_KB_FILE are made from the program folder (cmake/NsisFileList.cmake), so that
; the uninstaller removes exactly what the installer put there.

; A 64-bit installer for a 64-bit program: it writes the 64-bit registry and Program Files, and
; needs no 32-bit layer (Wine without its 32-bit part runs it too).
Target amd64-unicode
SetCompressor /SOLID lzma
; A window as large as the whole program folder: the updater's copies of Qt's DLLs in bin\ then
; cost almost nothing, wherever they fall in the archive.
SetCompressorDictSize 64
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "${SIZE_KB_FILE}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvela"
!define UNINSTALLER "Disinstalla Quorvela.exe"
!define INSTALLED_MARK "installato.txt"
!define SHORTCUT_NAME "Quorvela.lnk"
!define DATA_STAYS "Le giocate e l'archivio delle estrazioni di ogni utente stanno in %LOCALAPPDATA%\Quorvela e vi restano quando il programma viene disinstallato."

Name "Quorvela"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quorvela"
RequestExecutionLevel admin
BrandingText "Quorvela ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1040 "ProductName" "Quorvela"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di Quorvela"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ABORTWARNING
!define MUI_ICON "${ICON_FILE}"
!define MUI_UNICON "${ICON_FILE}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
; The shortcuts, beside each other: the Start-menu entry always, the desktop one when ticked.
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvela.exe"
!define MUI_FINISHPAGE_TEXT "Quorvela è stato installato.$\r$\n$\r$\n${DATA_STAYS}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The uninstaller's last page says that the program was removed; without it the last page would
; be the list of removed files, ending in NSIS's "Installazione completata".
!define MUI_FINISHPAGE_TEXT "Quorvela è stato disinstallato.$\r$\n$\r$\nLe giocate e l'archivio delle estrazioni restano in %LOCALAPPDATA%\Quorvela."
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Italian"

Section "Quorvela" SecProgram
  SectionIn RO
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${APP_DIR}\*.*"
  ; The mark of an installed program: whoever starts it, the elevated "start now" at the end
  ; included, keeps storico.txt and the journal in %LOCALAPPDATA%\Quorvela.
  FileOpen $0 "$INSTDIR\${INSTALLED_MARK}" w
  FileWrite $0 "Quorvela installato: ogni utente tiene storico.txt e le giocate nella propria cartella dei dati.$\r$\n"
  FileClose $0
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quorvela"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Quorvela"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvela.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Each shortcut starts the program in its own folder.
Section "Voce nel menu Start" SecStartMenu
  SectionIn RO
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${SHORTCUT_NAME}" "$INSTDIR\quorvela.exe"
SectionEnd

; Unticked: a desktop is the player's own, and the Start menu already finds the program.
Section /o "Collegamento sul desktop" SecDesktop
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  CreateShortCut "$DESKTOP\${SHORTCUT_NAME}" "$INSTDIR\quorvela.exe"
SectionEnd

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecDesktop}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${SHORTCUT_NAME}"
  Delete "$DESKTOP\${SHORTCUT_NAME}"
  !include "${FILE_LIST}"
  Delete "$INSTDIR\${INSTALLED_MARK}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
