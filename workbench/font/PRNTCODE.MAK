PRNTCODE.MAK - Drucker-Steuercodes (ESC/P) fÅr MATRIXEL und den Editor

Optionen / Printer-Steuercode (Ctrl-F9) fragt nach einer Taste und fÅgt den
Steuercode dieser Taste an der Schreibmarke ein; Alt-Y schickt den Text dann
Byte fÅr Byte zum Drucker. Eine Makrozeile beginnt mit "Taste" (AnfÅhrungs-
zeichen, Taste, AnfÅhrungszeichen), danach folgen die Steuerzeichen selbst.
Alle anderen Zeilen sind Kommentar. Gro·e und kleine Buchstaben sind
verschiedene Tasten.

Fettdruck ein (ESC E) / aus (ESC F):
"F"E
"f"F
Schmalschrift ein (SI) / aus (DC2):
"S"
"s"
Doppelte Breite ein (ESC W 1) / aus (ESC W 0):
"B"W1
"b"W0
Unterstreichen ein (ESC - 1) / aus (ESC - 0):
"U"-1
"u"-0
Seitenvorschub (FF):
"V"
Zeilenabstand 1/6 Zoll (ESC 2) und 1/8 Zoll (ESC 0):
"6"2
"8"0
Pica, 10 Zeichen je Zoll (ESC P) / Elite, 12 Zeichen je Zoll (ESC M):
"P"P
"E"M
Schînschrift (ESC x 1) / Entwurfsschrift (ESC x 0):
"L"x1
"D"x0
Geladene Zeichen (MATRIXEL) ein (ESC % 1) / eingebaute Zeichen (ESC % 0):
"Z"%1
"z"%0
Drucker zurÅcksetzen (ESC @):
"R"@
