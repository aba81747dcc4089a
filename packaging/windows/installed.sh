# What an install of nodnok leaves in the Wine prefix $WINEPREFIX, for the installer tests (bash):
#   installed_folder 64|32  the program's folder of that width
#   start_menu_entry        the Start-menu entry, every user's
#   uninstall_key 64|32     the uninstaller's key in the registry view of that width, in UTF-8, or
#                           nothing when there is none. What the system lists among its programs
#                           is read from there: Wine 10's "uninstaller --list" prints nothing on
#                           its standard output and drops the entries with a Cyrillic name.

installed_folder() {
    if [ "$1" = 64 ]; then
        echo "$WINEPREFIX/drive_c/Program Files/nodnok"
    else
        echo "$WINEPREFIX/drive_c/Program Files (x86)/nodnok"
    fi
}

start_menu_entry() {
    echo "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/НОД и НОК.lnk"
}

uninstall_key() {
    local export=$WINEPREFIX/drive_c/uninstall-key.reg
    rm -f "$export"
    wine reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\nodnok' \
        'C:\uninstall-key.reg' "/reg:$1" /y </dev/null >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$export" | tr -d '\r'
    rm -f "$export"
}
