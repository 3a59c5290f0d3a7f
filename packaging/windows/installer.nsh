# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Orvane's own texts and behaviour in the installer that CPack writes
# (packaging/windows/Packaging.cmake includes this file, in UTF-8, before the
# pages): the welcome page says what Orvane is, the licence page's header
# reads whole in Japanese, the Japanese buttons hold their captions, the
# Start menu folder links the licences, and an installed Orvane is
# uninstalled first if the user wants.
#
# Orvane's texts are in the games' languages; any other of NSIS's languages
# shows the English ones (a language string that a language lacks is empty).
# When Orvane is already installed, the installer asks, in the user's
# language (those of the games, English for any other), whether to uninstall
# the old version first: Yes uninstalls it, No installs over it, Cancel ends
# the installer. It asks before its first page shows; a silent install
# takes Yes. Where the old uninstaller is gone, it installs over what is
# left without asking. Included, in UTF-8,
# by the NSIS script that CPack writes (Packaging.cmake), which
# defines ORVANE_REGISTRY_KEY, the program's key under Windows' uninstall
# entries, and ORVANE_UNINSTALLER, the uninstaller's file name.

!include "LogicLib.nsh"

# NSIS's language ids: English, German, French, Italian, Spanish (two tables,
# traditional and modern sort), Japanese, Korean.
!macro OrvaneText NAME EN DE FR IT ES JA KO
  LangString ${NAME} 1033 "${EN}"
  LangString ${NAME} 1031 "${DE}"
  LangString ${NAME} 1036 "${FR}"
  LangString ${NAME} 1040 "${IT}"
  LangString ${NAME} 1034 "${ES}"
  LangString ${NAME} 3082 "${ES}"
  LangString ${NAME} 1041 "${JA}"
  LangString ${NAME} 1042 "${KO}"
!macroend

# What Orvane is, in place of NSIS's advice to close other programs and
# avoid a restart (Orvane replaces no system files).
!define ORVANE_WELCOME_EN "Orvane tells you the hidden DVs of a Pokémon in Gold, Silver and Crystal. Pick the Pokémon, type its level and the stats the game shows, and Orvane shows each DV from 0 to 15 that could give them."
!insertmacro OrvaneText OrvaneWelcome "${ORVANE_WELCOME_EN}" \
  "Orvane ermittelt die verborgenen DVs eines Pokémon aus der Goldenen, Silbernen und Kristall-Edition. Wählen Sie das Pokémon, geben Sie sein Level und die Statuswerte aus dem Spiel ein, und Orvane zeigt jeden DV von 0 bis 15, der sie ergeben kann." \
  "Orvane trouve les DV cachés d'un Pokémon des versions Or, Argent et Cristal. Choisissez le Pokémon, saisissez son niveau et les statistiques affichées par le jeu, et Orvane indique chaque DV de 0 à 15 qui peut les donner." \
  "Orvane trova i DV nascosti di un Pokémon delle versioni Oro, Argento e Cristallo. Scegli il Pokémon, inserisci il suo livello e le statistiche mostrate dal gioco, e Orvane indica ogni DV da 0 a 15 che può darle." \
  "Orvane averigua los DV ocultos de un Pokémon de las ediciones Oro, Plata y Cristal. Elija el Pokémon, escriba su nivel y las estadísticas que muestra el juego, y Orvane indica cada DV de 0 a 15 que puede darlas." \
  "Orvane は、ポケットモンスター 金・銀・クリスタルのポケモンの隠れた個体値を調べます。ポケモンを選び、レベルとゲームに表示される能力値を入力すると、その値になりうる 0～15 の個体値をすべて表示します。" \
  "Orvane은(는) 포켓몬스터 금·은에서 포켓몬의 숨겨진 개체값을 알려 줍니다. 포켓몬을 고르고 레벨과 게임에 표시되는 능력치를 입력하면, 그 값이 나올 수 있는 0~15의 개체값을 모두 보여 줍니다."
Var OrvaneWelcomeText
!define MUI_WELCOMEPAGE_TEXT "$OrvaneWelcomeText"

# The Start menu folder's link to the licences and notices installed beside
# the program. The uninstaller removes it under each of its names, as the
# installer may have run in another language.
!define ORVANE_LICENCES_LINK_EN "Orvane licences"
!define ORVANE_LICENCES_LINK_DE "Orvane-Lizenzen"
!define ORVANE_LICENCES_LINK_FR "Licences d'Orvane"
!define ORVANE_LICENCES_LINK_IT "Licenze di Orvane"
!define ORVANE_LICENCES_LINK_ES "Licencias de Orvane"
!define ORVANE_LICENCES_LINK_JA "Orvane のライセンス"
!define ORVANE_LICENCES_LINK_KO "Orvane 라이선스"
!insertmacro OrvaneText OrvaneLicencesLink "${ORVANE_LICENCES_LINK_EN}" "${ORVANE_LICENCES_LINK_DE}" \
  "${ORVANE_LICENCES_LINK_FR}" "${ORVANE_LICENCES_LINK_IT}" "${ORVANE_LICENCES_LINK_ES}" "${ORVANE_LICENCES_LINK_JA}" \
  "${ORVANE_LICENCES_LINK_KO}"
!macro OrvaneCreateLicencesLink
  StrCpy $0 "$(OrvaneLicencesLink)"
  ${If} $0 == ""
    StrCpy $0 "${ORVANE_LICENCES_LINK_EN}"
  ${EndIf}
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\$0.lnk" "$INSTDIR\LICENSES.txt"
!macroend
!macro OrvaneDeleteLicencesLinks
  !insertmacro OrvaneDeleteLicencesLink EN
  !insertmacro OrvaneDeleteLicencesLink DE
  !insertmacro OrvaneDeleteLicencesLink FR
  !insertmacro OrvaneDeleteLicencesLink IT
  !insertmacro OrvaneDeleteLicencesLink ES
  !insertmacro OrvaneDeleteLicencesLink JA
  !insertmacro OrvaneDeleteLicencesLink KO
!macroend
!macro OrvaneDeleteLicencesLink LANG
  Delete "$SMPROGRAMS\$MUI_TEMP\${ORVANE_LICENCES_LINK_${LANG}}.lnk"
!macroend

# The licence page's header: NSIS's Japanese subtitle wraps before its last
# two characters ("い。" alone on the second line); it breaks after the
# comma instead. Shown after the page's own header text is set.
Function OrvaneLicenceShow
  ${If} $LANGUAGE = 1041
    GetDlgItem $0 $HWNDPARENT 1038
    SendMessage $0 ${WM_SETTEXT} 0 "STR:$(^NameDA) をインストールする前に、$\r$\nライセンス条件を確認してください。"
  ${EndIf}
FunctionEnd

# The Japanese captions (MS PGothic, 9 points) are wider than NSIS's buttons
# of 50 dialog units: "インストール(&I)" touches its button's edges. In
# Japanese, the Next button grows by 14 units to the left, and Back moves
# with it.
Function OrvaneWidenButtons
  ${If} $LANGUAGE = 1041
    # 14 dialog units in pixels, in the window's font.
    System::Call "*(i 0, i 0, i 14, i 0) p .r9"
    System::Call "user32::MapDialogRect(p $HWNDPARENT, p r9)"
    System::Call "*$9(i, i, i .r8, i)"
    System::Free $9
    GetDlgItem $0 $HWNDPARENT 1
    Push $0
    Push 1
    Call OrvaneMoveButton
    GetDlgItem $0 $HWNDPARENT 3
    Push $0
    Push 0
    Call OrvaneMoveButton
  ${EndIf}
FunctionEnd

# Moves the button on the stack's second place $8 pixels to the left; when
# the stack's top is 1, its right edge stays (it grows by $8).
Function OrvaneMoveButton
  Exch $1
  Exch
  Exch $0
  System::Call "*(i, i, i, i) p .r9"
  System::Call "user32::GetWindowRect(p r0, p r9)"
  System::Call "user32::MapWindowPoints(p 0, p $HWNDPARENT, p r9, i 2)"
  System::Call "*$9(i .r4, i .r5, i .r6, i .r7)"
  System::Free $9
  IntOp $6 $6 - $4
  IntOp $7 $7 - $5
  IntOp $4 $4 - $8
  ${If} $1 = 1
    IntOp $6 $6 + $8
  ${EndIf}
  # SWP_NOZORDER | SWP_NOACTIVATE
  System::Call "user32::SetWindowPos(p r0, p 0, i r4, i r5, i r6, i r7, i 0x14)"
  Pop $0
  Pop $1
FunctionEnd

!define MUI_CUSTOMFUNCTION_GUIINIT OrvaneGuiInit

Function OrvaneGuiInit
  StrCpy $OrvaneWelcomeText "$(OrvaneWelcome)"
  ${If} $OrvaneWelcomeText == ""
    StrCpy $OrvaneWelcomeText "${ORVANE_WELCOME_EN}"
  ${EndIf}
  Call OrvaneWidenButtons
  Call OrvaneReplaceInstalled
FunctionEnd

Function OrvaneReplaceInstalled
  ReadRegStr $0 HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\${ORVANE_REGISTRY_KEY}" "UninstallString"
  # The uninstall entry names the uninstaller in quotes.
  StrCpy $3 $0 1
  ${If} $3 == '"'
    StrCpy $0 $0 "" 1
  ${EndIf}
  StrCpy $3 $0 1 -1
  ${If} $3 == '"'
    StrCpy $0 $0 -1
  ${EndIf}
  # Nothing installed, or an uninstaller removed by hand: install over
  # what is there.
  ${If} $0 == ""
  ${OrIfNot} ${FileExists} "$0"
    Return
  ${EndIf}

  # NSIS's language ids; Spanish has two tables, traditional and modern sort.
  ${If} $LANGUAGE = 1041
    StrCpy $1 "Orvane はすでにインストールされています。$\n$\n新しいバージョンをインストールする前に、古いバージョンをアンインストールしますか?"
    StrCpy $2 "アンインストールできませんでした。"
  ${ElseIf} $LANGUAGE = 1031
    StrCpy $1 "Orvane ist bereits installiert.$\n$\nMöchten Sie die alte Version deinstallieren, bevor Sie die neue installieren?"
    StrCpy $2 "Die Deinstallation ist fehlgeschlagen."
  ${ElseIf} $LANGUAGE = 1036
    StrCpy $1 "Orvane est déjà installé.$\n$\nVoulez-vous désinstaller l'ancienne version avant d'installer la nouvelle ?"
    StrCpy $2 "La désinstallation a échoué."
  ${ElseIf} $LANGUAGE = 1040
    StrCpy $1 "Orvane è già installato.$\n$\nVuoi disinstallare la versione precedente prima di installare quella nuova?"
    StrCpy $2 "Disinstallazione non riuscita."
  ${ElseIf} $LANGUAGE = 1034
  ${OrIf} $LANGUAGE = 3082
    StrCpy $1 "Orvane ya está instalado.$\n$\n¿Desea desinstalar la versión anterior antes de instalar la nueva?"
    StrCpy $2 "No se pudo desinstalar."
  ${ElseIf} $LANGUAGE = 1042
    StrCpy $1 "Orvane이(가) 이미 설치되어 있습니다.$\n$\n새 버전을 설치하기 전에 이전 버전을 제거하시겠습니까?"
    StrCpy $2 "제거하지 못했습니다."
  ${Else}
    StrCpy $1 "Orvane is already installed.$\n$\nDo you want to uninstall the old version before installing the new one?"
    StrCpy $2 "Uninstall failed."
  ${EndIf}

  MessageBox MB_YESNOCANCEL|MB_ICONEXCLAMATION "$1" /SD IDYES IDYES uninstall IDNO done
  Quit

uninstall:
  # It runs in its own folder (_?=), silently, and the installer waits for it.
  StrLen $3 "\${ORVANE_UNINSTALLER}"
  StrCpy $3 $0 -$3
  ClearErrors
  ExecWait '"$0" /S _?=$3'
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$2" /SD IDOK
    Quit
  ${EndIf}
done:
FunctionEnd
