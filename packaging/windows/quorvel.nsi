; The Windows installer: Quorvel for all users (into Program Files, as an
; administrator) or for the user alone (into their own
; AppData\Local\Programs, no administrator needed), a Start menu entry,
; .qvbank files opened with Quorvel, and an uninstaller that removes what it
; installed and leaves the learner's record and settings alone.
; makensis -DVERSION=... -DSTAGE=... -DOUTFILE=... -DICON=... -DLICENSE=... quorvel.nsi
; Silent: setup.exe /S [/ALLUSERS | /CURRENTUSER] [/D=FOLDER]
; A 64-bit installer for the 64-bit program: it also runs where Windows (or
; Wine) has no 32-bit part.
Target amd64-unicode

!define APP "Quorvel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define PROG_ID "Quorvel.SentenceBank"
; How long a silent uninstall waits for a running Quorvel to end.
!define SILENT_WAIT_SECONDS 15

; An administrator chooses; anyone else installs for themselves. The
; uninstaller finds the choice again from where it was installed.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
BrandingText "${APP} ${VERSION}"

Var GivenFolder
Var RecordFolder

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvel.exe"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(^UninstallingText)$\r$\n$(RecordKept)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The program's interface languages; Windows' own language picks one.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Arabic"
!include "${__FILEDIR__}\uninstall_texts.nsh"

Function .onInit
    SetRegView 64
    ; MultiUser sets the folder of the mode; one given with /D= stays.
    StrCpy $GivenFolder $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $GivenFolder != ""
        StrCpy $INSTDIR $GivenFolder
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
    ; The mode of the installation this uninstaller belongs to, whichever
    ; of the two keys also exists.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Call un.MultiUser.InstallMode.AllUsers
    ${EndIf}
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Call un.MultiUser.InstallMode.CurrentUser
    ${EndIf}
    ; The record and settings are the user's own, whatever the mode.
    SetShellVarContext current
    StrCpy $RecordFolder "$APPDATA\${APP}"
    ${If} $MultiUser.InstallMode == AllUsers
        SetShellVarContext all
    ${EndIf}
FunctionEnd

Section "Quorvel"
    ; Every staged file: quorvel.exe with its own DLLs beside it (the core,
    ; the window and the modules, which it loads from the core's folder),
    ; Qt's, the examples, the readme and the licences.
    !include "${STAGE}\install_files.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\quorvel.exe" "" "$INSTDIR\quorvel.exe" 0

    ; SHCTX: HKLM for all users, HKCU for the user alone.
    WriteRegStr SHCTX "Software\Classes\.qvbank" "" "${PROG_ID}"
    WriteRegStr SHCTX "Software\Classes\.qvbank" "Content Type" "application/x-quorvel-bank"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}" "" "Quorvel sentence bank"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\quorvel.exe,0"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\quorvel.exe" "%1"'
    ; Explorer shows the new icon and opener at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Quorvel developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "https://quorvel.org/"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvel.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as Apps & features shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Windows refuses to open a running program's file for writing: while it
; does, Quorvel runs from this folder. Asked, the user closes it and
; retries; silent, it waits a while, then fails with nothing removed.
Function un.WaitForQuorvel
    StrCpy $1 0
    ${Do}
        ${IfNot} ${FileExists} "$INSTDIR\quorvel.exe"
            Return
        ${EndIf}
        ClearErrors
        FileOpen $0 "$INSTDIR\quorvel.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            Return
        ${EndIf}
        ${If} ${Silent}
            ${If} $1 >= ${SILENT_WAIT_SECONDS}
                ${Break}
            ${EndIf}
            Sleep 1000
            IntOp $1 $1 + 1
        ${Else}
            ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(QuorvelRunning)" IDCANCEL`
                ${Break}
            ${EndIf}
        ${EndIf}
    ${Loop}
    DetailPrint "$(QuorvelStillRunning)"
    SetErrorLevel 2
    Abort
FunctionEnd

Section "Uninstall"
    Call un.WaitForQuorvel
    DetailPrint "$(RecordKept)"
    Delete "$SMPROGRAMS\${APP}.lnk"
    !include "${STAGE}\uninstall_files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The association goes only while it is still Quorvel's.
    ReadRegStr $0 SHCTX "Software\Classes\.qvbank" ""
    StrCmp $0 "${PROG_ID}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.qvbank"
    DeleteRegKey SHCTX "Software\Classes\${PROG_ID}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
