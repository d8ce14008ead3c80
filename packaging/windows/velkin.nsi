; The Windows installer: per user, no administrator rights, into the user's programs folder.
;
; Built by scripts/package.sh:
;   makensis -DINPUTS=<dir> -DOUT_FILE=<setup.exe> -DICON=<velkin.ico> velkin.nsi
; INPUTS holds what packaging/windows/nsis_inputs.py writes for the deployable folder: the
; product's names and versions (product.nsh) and the lists of files to install and to remove.
;
; Command line of the installer:
;   /S            silent: no window; the language is the one of /LANG, else the system's
;   /LANG=<code>  the interface language, one of the sixteen codes below (en, de, ja, ...);
;                 skips the language page. An unknown code ends the installer with exit code 2.
;   /D=<folder>   another installation folder (last on the command line, unquoted)
;
; The chosen language is recorded as InstallerLanguage (REG_SZ, the language's code) under
; HKCU\Software\<company>\<id>, where the program reads it on its first run. The uninstaller
; removes the files, the shortcut, the uninstall entry and that value; the user's settings
; (%APPDATA%\<company>\<id>\settings.json) stay.

; A 64-bit installer for the 64-bit program.
Target amd64-unicode
!pragma warning error all
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!include "${INPUTS}/product.nsh"

!define PROGRAM "velkin.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_NAME}"
!define SETTINGS_KEY "Software\${APP_COMPANY}\${APP_ID}"
!define LANGUAGE_VALUE "InstallerLanguage"
!define SHORTCUT "$SMPROGRAMS\${APP_NAME}.lnk"

Name "${APP_NAME}"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP_NAME}"
; An installed release is upgraded where it is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

;--------------------------------
; Pages

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

;--------------------------------
; The sixteen interface languages: code, the installer's language, name in the language itself.
; The order is the program's own; the first one is the fallback.

!macro VELKIN_LANGUAGES WITH
  !insertmacro ${WITH} en English "English"
  !insertmacro ${WITH} ru Russian "Русский"
  !insertmacro ${WITH} id Indonesian "Bahasa Indonesia"
  !insertmacro ${WITH} cs Czech "Čeština"
  !insertmacro ${WITH} de German "Deutsch"
  !insertmacro ${WITH} es Spanish "Español"
  !insertmacro ${WITH} fr French "Français"
  !insertmacro ${WITH} it Italian "Italiano"
  !insertmacro ${WITH} nl Dutch "Nederlands"
  !insertmacro ${WITH} pl Polish "Polski"
  !insertmacro ${WITH} pt PortugueseBR "Português"
  !insertmacro ${WITH} sv Swedish "Svenska"
  !insertmacro ${WITH} tr Turkish "Türkçe"
  !insertmacro ${WITH} zh SimpChinese "中文"
  !insertmacro ${WITH} ja Japanese "日本語"
  !insertmacro ${WITH} ko Korean "한국어"
!macroend

; The installer's pages in each language, and the language page's entries in table order.
!define LANGUAGE_PAGE_ENTRIES ""
!macro _LANGUAGE_INSERT CODE NSIS_NAME NAME
  !insertmacro MUI_LANGUAGE "${NSIS_NAME}"
  !define /redef LANGUAGE_PAGE_ENTRIES `${LANGUAGE_PAGE_ENTRIES} "${NAME}" "${LANG_${NSIS_NAME}}"`
!macroend
!insertmacro VELKIN_LANGUAGES _LANGUAGE_INSERT

; $0 = a language code (any case) -> $1 = the installer's language id, or "" when unknown.
!macro _CODE_TO_LANGUAGE CODE NSIS_NAME NAME
  ${If} $0 == "${CODE}"
    StrCpy $1 ${LANG_${NSIS_NAME}}
  ${EndIf}
!macroend
; $LANGUAGE -> $0 = its code.
!macro _LANGUAGE_TO_CODE CODE NSIS_NAME NAME
  ${If} $LANGUAGE == ${LANG_${NSIS_NAME}}
    StrCpy $0 "${CODE}"
  ${EndIf}
!macroend

!macro LANGUAGE_OF_CODE_FUNCTION UN
  Function ${UN}LanguageOfCode
    StrCpy $1 ""
    !insertmacro VELKIN_LANGUAGES _CODE_TO_LANGUAGE
  FunctionEnd
!macroend
!insertmacro LANGUAGE_OF_CODE_FUNCTION ""
!insertmacro LANGUAGE_OF_CODE_FUNCTION "un."
Function CodeOfLanguage
  StrCpy $0 "en"
  !insertmacro VELKIN_LANGUAGES _LANGUAGE_TO_CODE
FunctionEnd

;--------------------------------
; Version block: the program's names and versions.

VIProductVersion "${VI_NUMBER}"
VIFileVersion "${VI_NUMBER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${APP_COMPANY}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APP_NAME} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VI_FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VI_PRODUCT_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${VI_COPYRIGHT}"

;--------------------------------
; Installer

Function .onInit
  ; $LANGUAGE starts as the system's language when it is one of the sixteen.
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/LANG=" $0
  ${IfNot} ${Errors}
    Call LanguageOfCode
    ${If} $1 == ""
      MessageBox MB_ICONSTOP "Unknown language for /LANG: $0$\n\
          Use one of: en ru id cs de es fr it nl pl pt sv tr zh ja ko." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    StrCpy $LANGUAGE $1
  ${ElseIfNot} ${Silent}
    LangDLL::LangDialog "Installer Language" "Please select a language." A \
        ${LANGUAGE_PAGE_ENTRIES} ""
    Pop $LANGUAGE
    ${If} $LANGUAGE == "cancel"
      Abort
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "-${APP_NAME}"
  SetShellVarContext current

  ; Upgrade in place: the installed release first removes its own files (only those), its
  ; shortcut and its entries; the user's settings are not touched.
  ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    ExecWait '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
  ${EndIf}

  !include "${INPUTS}/install_files.nsh"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${APP_VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${APP_COMPANY}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_SIZE_KB}

  Call CodeOfLanguage
  WriteRegStr HKCU "${SETTINGS_KEY}" "${LANGUAGE_VALUE}" $0
SectionEnd

;--------------------------------
; Uninstaller

Function un.onInit
  ; The uninstaller speaks the language chosen at installation.
  ReadRegStr $0 HKCU "${SETTINGS_KEY}" "${LANGUAGE_VALUE}"
  Call un.LanguageOfCode
  ${If} $1 != ""
    StrCpy $LANGUAGE $1
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  !include "${INPUTS}/uninstall_files.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegValue HKCU "${SETTINGS_KEY}" "${LANGUAGE_VALUE}"
  DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\${APP_COMPANY}"
SectionEnd
