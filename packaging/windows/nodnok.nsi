; The Windows installer: the program in Program Files, a Start-menu entry for every user, and an
; uninstaller that the system lists among its programs. The 64-bit and the 32-bit program are one
; program: each installer first removes the other's install. Built by packaging/windows/CMakeLists.txt:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DBITS=64|32 -DPROGRAM=nodnok.exe
;            -DLICENSE=LICENSE -DICON=mainicon.ico -DOUTFILE=setup.exe nodnok.nsi
; Silent install and uninstall: setup.exe /S, uninstall.exe /S.

Unicode true
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!include x64.nsh

!define TITLE "НОД и НОК"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\nodnok"

Name "${TITLE}"
OutFile "${OUTFILE}"
!if ${BITS} == 64
    InstallDir "$PROGRAMFILES64\nodnok"
!else
    InstallDir "$PROGRAMFILES\nodnok"
!endif

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "nodnok"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "nodnok ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 The nodnok developers (MIT License)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

; The Start-menu entry is every user's, and a 64-bit program's entry goes to the 64-bit registry.
!macro UseMachineWideLocations
    SetShellVarContext all
    !if ${BITS} == 64
        SetRegView 64
    !endif
!macroend

Function .onInit
    !if ${BITS} == 64
        ${IfNot} ${RunningX64}
            MessageBox MB_ICONSTOP "This is the 64-bit program; this Windows runs only 32-bit ones." /SD IDOK
            Abort
        ${EndIf}
    !endif
    !insertmacro UseMachineWideLocations
FunctionEnd

Function un.onInit
    !insertmacro UseMachineWideLocations
FunctionEnd

; The other width's install, found in the other registry view, is removed by its own uninstaller,
; silently and waited for: "_?=" runs it where it lies rather than from a copy that returns at once,
; and leaves it there for this installer to delete.
!if ${BITS} == 64
    !define OTHER_BITS 32
!else
    !define OTHER_BITS 64
!endif
Function RemoveOtherWidth
    ${IfNot} ${RunningX64}
        Return
    ${EndIf}
    SetRegView ${OTHER_BITS}
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    SetRegView ${BITS}
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\uninstall.exe"
        Return
    ${EndIf}
    DetailPrint "Removing the ${OTHER_BITS}-bit program from $0"
    ClearErrors
    ExecWait '"$0\uninstall.exe" /S _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
        MessageBox MB_ICONSTOP "The ${OTHER_BITS}-bit program in $0 could not be removed." /SD IDOK
        Abort
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
FunctionEnd

Section
    Call RemoveOtherWidth
    SetOutPath "$INSTDIR"
    File "/oname=nodnok.exe" "${PROGRAM}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\nodnok.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "nodnok"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\nodnok.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstall runs in a copy in the temporary folder, which uninstall.exe starts before it ends;
; until it has ended it holds its own file open, and on a busy system the copy comes to delete
; that file first. The copy tries again for up to ten seconds. Run in place ("_?=", as the other
; width's installer runs it), it cannot delete itself: that installer does.
Section "Uninstall"
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    Delete "$INSTDIR\nodnok.exe"
    Delete "$INSTDIR\LICENSE.txt"
    ${If} $EXEDIR != $INSTDIR
        ${For} $0 1 100
            ClearErrors
            Delete "$INSTDIR\uninstall.exe"
            ${IfNot} ${Errors}
                ${Break}
            ${EndIf}
            Sleep 100
        ${Next}
    ${EndIf}
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
