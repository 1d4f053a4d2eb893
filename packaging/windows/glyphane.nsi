; The Windows installer of Glyphane: a per-user install without
; administrator rights, a welcome page, the licence, the folder, a finish
; page that can run the program, a Start-menu entry, the .gly file type and
; an uninstaller. makensis gets VERSION, FILE_VERSION (four numbers), EXE,
; README, LICENSE, ICON and OUTFILE as defines (scripts/package-windows.sh
; passes them).

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define APP "Glyphane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Glyphane"
!define FILE_TYPE "Glyphane.Frameset"
!define PUBLISHER "The Glyphane developers"
; The folder that keeps the program's settings files (gly.cfg and the recent
; framesets), as the program names it.
!define SETTINGS_FOLDER "$APPDATA\${APP}"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show

; The setup program's own version information, shown in its properties.
VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 the Glyphane developers; MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Run Glyphane"
!define MUI_FINISHPAGE_RUN_FUNCTION RunGlyphane

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The Start-menu entry of earlier versions started in the profile folder and
; kept the settings files there: each is copied once into the settings
; folder, where the program now finds it however it is started.
!macro KeepSettingsFile NAME
  IfFileExists "${SETTINGS_FOLDER}\${NAME}" +3
  IfFileExists "$PROFILE\${NAME}" 0 +2
  CopyFiles /SILENT "$PROFILE\${NAME}" "${SETTINGS_FOLDER}\${NAME}"
!macroend

; Started as the Start-menu entry starts it, in the settings folder.
Function RunGlyphane
  SetOutPath "${SETTINGS_FOLDER}"
  Exec '"$INSTDIR\glyphane.exe"'
FunctionEnd

Section "Glyphane"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=glyphane.exe" "${EXE}"
  File "/oname=README.txt" "${README}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The Start-menu entry starts in the settings folder. A frameset opened
  ; from Explorer starts in the frameset's folder, and finds gly.cfg in the
  ; settings folder when its own folder has none: both use the same one.
  CreateDirectory "${SETTINGS_FOLDER}"
  !insertmacro KeepSettingsFile "gly.cfg"
  !insertmacro KeepSettingsFile "glygame.cfg"
  SetOutPath "${SETTINGS_FOLDER}"
  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\glyphane.exe" "" "$INSTDIR\glyphane.exe" 0

  ; Framesets (.gly) open with Glyphane.
  WriteRegStr HKCU "Software\Classes\.gly" "" "${FILE_TYPE}"
  WriteRegStr HKCU "Software\Classes\${FILE_TYPE}" "" "Glyphane frameset"
  WriteRegStr HKCU "Software\Classes\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\glyphane.exe,0"
  WriteRegStr HKCU "Software\Classes\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\glyphane.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\glyphane.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The user's settings folder stays: it holds the user's own settings.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$INSTDIR\glyphane.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ReadRegStr $0 HKCU "Software\Classes\.gly" ""
  StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.gly"
  DeleteRegKey HKCU "Software\Classes\${FILE_TYPE}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
