# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# When Orvane is already installed, the installer asks, in the user's
# language (those of the games, English for any other), whether to uninstall
# the old version first: Yes uninstalls it, No installs over it, Cancel ends
# the installer. It asks before its first page shows; a silent install
# takes Yes. Where the old uninstaller is gone, it installs over what is
# left without asking. Included, in UTF-8,
# by the NSIS script that CPack writes (cmake/WindowsPackaging.cmake), which
# defines ORVANE_REGISTRY_KEY, the program's key under Windows' uninstall
# entries, and ORVANE_UNINSTALLER, the uninstaller's file name.

!include "LogicLib.nsh"

!define MUI_CUSTOMFUNCTION_GUIINIT OrvaneReplaceInstalled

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
