<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>brevant</name>
    <message>
        <source>Character sets (*.%1)</source>
        <translation>Zeichensätze (*.%1)</translation>
    </message>
</context>
<context>
    <name>brevant::adc::AdWindow</name>
    <message>
        <source>A/D Calc</source>
        <translation>A/D-Rechner</translation>
    </message>
    <message>
        <source>OSC(MHz)</source>
        <translation>Oszillator (MHz)</translation>
    </message>
    <message>
        <source>Source impedance</source>
        <translation>Quellimpedanz</translation>
    </message>
    <message>
        <source>K Ohm</source>
        <translation>kOhm</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>A/D conversion clock (ADCS)  :</source>
        <translation>A/D-Wandlungstakt (ADCS) :</translation>
    </message>
    <message>
        <source>A/D acquistion time (ACQT) :</source>
        <translation>A/D-Erfassungszeit (ACQT) :</translation>
    </message>
    <message>
        <source>Min acquisition time :</source>
        <translation>Min. Erfassungszeit :</translation>
    </message>
    <message>
        <source>ADC resolution</source>
        <translation>ADC-Auflösung</translation>
    </message>
    <message>
        <source>8 Bits</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>10 Bits</source>
        <translation>10 Bit</translation>
    </message>
    <message>
        <source>Copy PBP DEFINEs to clipboard</source>
        <translation>PBP-DEFINEs in die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>brevant::app::LauncherWindow</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Timer calc</source>
        <translation>Timer-Rechner</translation>
    </message>
    <message>
        <source>Timer helper</source>
        <translation>Timer-Assistent</translation>
    </message>
    <message>
        <source>USART calc</source>
        <translation>USART-Rechner</translation>
    </message>
    <message>
        <source>EUSART calc</source>
        <translation>EUSART-Rechner</translation>
    </message>
    <message>
        <source>SERIN/OUT2</source>
        <translation>SERIN/OUT2</translation>
    </message>
    <message>
        <source>PWM calc</source>
        <translation>PWM-Rechner</translation>
    </message>
    <message>
        <source>A/D Calc</source>
        <translation>A/D-Rechner</translation>
    </message>
    <message>
        <source>Comparator Vref</source>
        <translation>Komparator-Vref</translation>
    </message>
    <message>
        <source>LCD custom character</source>
        <translation>LCD-Sonderzeichen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Baud table</source>
        <translation>Baudratentabelle</translation>
    </message>
</context>
<context>
    <name>brevant::baudtable::BaudTableWindow</name>
    <message>
        <source>Baud table</source>
        <translation>Baudratentabelle</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Baudraten</translation>
    </message>
    <message>
        <source>Crystal finder</source>
        <translation>Quarzsuche</translation>
    </message>
    <message>
        <source>OSC (MHz)</source>
        <translation>Oszillator (MHz)</translation>
    </message>
    <message>
        <source>Double-click a row, or press Enter on it, to open its rate in the USART or EUSART window.</source>
        <translation>Doppelklick auf eine Zeile oder Enter darauf öffnet ihre Baudrate im USART- oder EUSART-Fenster.</translation>
    </message>
    <message>
        <source>Error up to 1 %: plain. &lt;span style=&quot;color:%1&quot;&gt;Above 1 % up to 2 %: amber.&lt;/span&gt; &lt;span style=&quot;color:%2&quot;&gt;Above 2 %: red.&lt;/span&gt; Receivers tolerate about 2 % in total, and the other end takes its share. Bold: the best mode of the rate; a dash: the rate is out of that mode&apos;s reach.</source>
        <translation>Fehler bis 1 %: normal. &lt;span style=&quot;color:%1&quot;&gt;Über 1 % bis 2 %: gelb.&lt;/span&gt; &lt;span style=&quot;color:%2&quot;&gt;Über 2 %: rot.&lt;/span&gt; Empfänger vertragen insgesamt etwa 2 %, und die Gegenseite beansprucht ihren Anteil. Fett: der beste Modus der Baudrate; ein Strich: die Baudrate ist in diesem Modus nicht erreichbar.</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern...</translation>
    </message>
    <message>
        <source>Rates needed</source>
        <translation>Benötigte Baudraten</translation>
    </message>
    <message>
        <source>Largest error (%)</source>
        <translation>Größter Fehler (%)</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>
Error</source>
        <translation>
Fehler</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Open in the EUSART window</source>
        <translation>Im EUSART-Fenster öffnen</translation>
    </message>
    <message>
        <source>Open in the USART window</source>
        <translation>Im USART-Fenster öffnen</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The table could not be saved to %1: %2</source>
        <translation>Die Tabelle konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>brevant::codebar::CodeBar</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Device…</source>
        <translation>Baustein…</translation>
    </message>
    <message>
        <source>Dialect</source>
        <translation>Dialekt</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Assembly</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Code kopieren</translation>
    </message>
</context>
<context>
    <name>brevant::codebar::DeviceDialog</name>
    <message>
        <source>Device</source>
        <translation>Baustein</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Bausteine</translation>
    </message>
</context>
<context>
    <name>brevant::comparator::ComparatorWindow</name>
    <message>
        <source>Comparator Vref</source>
        <translation>Komparator-Vref</translation>
    </message>
    <message>
        <source>Vdd</source>
        <translation>Vdd</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>Vref range</source>
        <translation>Vref-Bereich</translation>
    </message>
    <message>
        <source>Low  (CVRR=1)</source>
        <translation>Niedrig  (CVRR=1)</translation>
    </message>
    <message>
        <source>High (CVRR=0)</source>
        <translation>Hoch (CVRR=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Vref (Volt)</source>
        <translation>Vref (Volt)</translation>
    </message>
    <message>
        <source>CVR&lt;3:0&gt;</source>
        <translation>CVR&lt;3:0&gt;</translation>
    </message>
    <message>
        <source>Invalid Vdd</source>
        <translation>Ungültige Vdd</translation>
    </message>
    <message>
        <source>CVR = %1</source>
        <translation>CVR = %1</translation>
    </message>
    <message>
        <source>CVR step</source>
        <translation>CVR-Stufe</translation>
    </message>
</context>
<context>
    <name>brevant::lcdchar::CustomCharacterWindow</name>
    <message>
        <source>LCD Custom character generator</source>
        <translation>LCD-Sonderzeichen-Generator</translation>
    </message>
    <message>
        <source>LCD text</source>
        <translation>LCD-Text</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Davor</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>Alles invertieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Pixel row %1, column %2</source>
        <translation>Pixel Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Character data</source>
        <translation>Zeichendaten</translation>
    </message>
    <message>
        <source>Description/comment</source>
        <translation>Beschreibung/Kommentar</translation>
    </message>
    <message>
        <source>Constant alias</source>
        <translation>Konstantenname</translation>
    </message>
    <message>
        <source>Description of character %1</source>
        <translation>Beschreibung von Zeichen %1</translation>
    </message>
    <message>
        <source>Constant alias of character %1</source>
        <translation>Konstantenname von Zeichen %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Delete selected character</source>
        <translation>Gewähltes Zeichen löschen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>Ergebnis in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Include LCD Defines</source>
        <translation>LCD-DEFINEs einfügen</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>The eight characters</source>
        <translation>Die acht Zeichen</translation>
    </message>
    <message>
        <source>Characters and load routine</source>
        <translation>Zeichen und Laderoutine</translation>
    </message>
    <message>
        <source>Code to generate</source>
        <translation>Zu erzeugender Code</translation>
    </message>
    <message>
        <source>Character grid: arrow keys move, Space toggles</source>
        <translation>Zeichenraster: Pfeiltasten bewegen, Leertaste schaltet um</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Konstantenname</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import code from file...</source>
        <translation>Code aus Datei &amp;importieren...</translation>
    </message>
    <message>
        <source>Restore &amp;last set</source>
        <translation>&amp;Letzten Zeichensatz wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Import code from &amp;clipboard</source>
        <translation>Code aus der &amp;Zwischenablage importieren</translation>
    </message>
    <message>
        <source>&amp;Character</source>
        <translation>&amp;Zeichen</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Nach &amp;links schieben</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Nach &amp;rechts schieben</translation>
    </message>
    <message>
        <source>Mirror &amp;horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror &amp;vertically</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>&amp;Copy character</source>
        <translation>Zeichen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste character</source>
        <translation>Zeichen &amp;einfügen</translation>
    </message>
    <message>
        <source>Paste character</source>
        <translation>Zeichen einfügen</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file is larger than 1 MiB.</source>
        <translation>„%1“ kann nicht geöffnet werden: Die Datei ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>Open character set</source>
        <translation>Zeichensatz öffnen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Restore last set</source>
        <translation>Letzten Zeichensatz wiederherstellen</translation>
    </message>
    <message>
        <source>Import code</source>
        <translation>Code importieren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Source code (*.bas *.pbp *.inc *.c *.h *.ino *.asm *.txt);;All files (*)</source>
        <translation>Quellcode (*.bas *.pbp *.inc *.c *.h *.ino *.asm *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save character set</source>
        <translation>Zeichensatz speichern</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1.</source>
        <translation>Nichts importiert: %1.</translation>
    </message>
    <message>
        <source>There is no last set to restore.</source>
        <translation>Es gibt keinen letzten Zeichensatz zum Wiederherstellen.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
</context>
<context>
    <name>brevant::lcdchar::LcdSettingsGroup</name>
    <message>
        <source>LCD settings</source>
        <translation>LCD-Einstellungen</translation>
    </message>
    <message>
        <source>LCD data</source>
        <translation>LCD-Daten</translation>
    </message>
    <message>
        <source>LCD register select</source>
        <translation>LCD-Registerauswahl</translation>
    </message>
    <message>
        <source>LCD enable</source>
        <translation>LCD-Freigabe</translation>
    </message>
    <message>
        <source>LCD read/write</source>
        <translation>LCD Lesen/Schreiben</translation>
    </message>
    <message>
        <source>%1 port</source>
        <translation>%1: Port</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1: Bit</translation>
    </message>
    <message>
        <source>LCD data bus size in bits</source>
        <translation>Breite des LCD-Datenbusses in Bit</translation>
    </message>
    <message>
        <source>Number of lines on the LCD</source>
        <translation>Anzahl der LCD-Zeilen</translation>
    </message>
    <message>
        <source>Command delay in microseconds</source>
        <translation>Befehlsverzögerung in Mikrosekunden</translation>
    </message>
    <message>
        <source>Data delay in microseconds</source>
        <translation>Datenverzögerung in Mikrosekunden</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>R/W </source>
        <translation>R/W </translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Command (uSec)</source>
        <translation>Befehl (uSec)</translation>
    </message>
    <message>
        <source>Data (uSec)</source>
        <translation>Daten (uSec)</translation>
    </message>
</context>
<context>
    <name>brevant::pwm::PwmWindow</name>
    <message>
        <source>PWM Calc</source>
        <translation>PWM-Rechner</translation>
    </message>
    <message>
        <source>OSC (MHz)</source>
        <translation>Oszillator (MHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>KHz</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min. :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max. :</translation>
    </message>
    <message>
        <source>Duty cycle (%)</source>
        <translation>Tastgrad (%)</translation>
    </message>
    <message>
        <source>Calc. freq.</source>
        <translation>Ber. Frequenz</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Vorteiler</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Max Duty val.</source>
        <translation>Max. Tastwert</translation>
    </message>
    <message>
        <source>Duty step (%)</source>
        <translation>Tastschritt (%)</translation>
    </message>
    <message>
        <source>PR2</source>
        <translation>PR2</translation>
    </message>
    <message>
        <source>Duty register</source>
        <translation>Tastregister</translation>
    </message>
    <message>
        <source>Calc. duty</source>
        <translation>Ber. Tastgrad</translation>
    </message>
    <message>
        <source>Possible match</source>
        <translation>Mögliche Lösung</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Prescaler 1:%1</source>
        <translation>Vorteiler 1:%1</translation>
    </message>
    <message>
        <source>Prescaler line</source>
        <translation>Vorteiler-Zeile</translation>
    </message>
    <message>
        <source>No prescaler line to set up</source>
        <translation>Keine Vorteiler-Zeile einzurichten</translation>
    </message>
</context>
<context>
    <name>brevant::serial</name>
    <message>
        <source>OSC (MHz)</source>
        <translation>Oszillator (MHz)</translation>
    </message>
    <message>
        <source>SPBRG</source>
        <translation>SPBRG</translation>
    </message>
    <message>
        <source>Calc baud</source>
        <translation>Ber. Baudrate</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Fehler %</translation>
    </message>
    <message>
        <source>BRGH = 0</source>
        <translation>BRGH = 0</translation>
    </message>
    <message>
        <source>BRGH = 1</source>
        <translation>BRGH = 1</translation>
    </message>
    <message>
        <source>Error % :</source>
        <translation>Fehler % :</translation>
    </message>
    <message>
        <source>SPBRG :</source>
        <translation>SPBRG :</translation>
    </message>
    <message>
        <source>BRGH :</source>
        <translation>BRGH :</translation>
    </message>
    <message>
        <source>Copy register settings to clipboard</source>
        <translation>Registerwerte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy PBP DEFINEs to clipboard</source>
        <translation>PBP-DEFINEs in die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>brevant::serial::BaudRateGroup</name>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>KBaud</source>
        <translation>KBaud</translation>
    </message>
    <message>
        <source>Common baudrate</source>
        <translation>Übliche Baudrate</translation>
    </message>
</context>
<context>
    <name>brevant::serial::EusartWindow</name>
    <message>
        <source>EUSART Calc</source>
        <translation>EUSART-Rechner</translation>
    </message>
    <message>
        <source>Results BRG16=0</source>
        <translation>Ergebnisse BRG16=0</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Beste Lösung</translation>
    </message>
    <message>
        <source>Calc baud :</source>
        <translation>Ber. Baudrate :</translation>
    </message>
    <message>
        <source>Results BRG16=1</source>
        <translation>Ergebnisse BRG16=1</translation>
    </message>
    <message>
        <source>SPBRGH</source>
        <translation>SPBRGH</translation>
    </message>
    <message>
        <source>SPBRG</source>
        <translation>SPBRG</translation>
    </message>
    <message>
        <source>Calc baud</source>
        <translation>Ber. Baudrate</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Fehler %</translation>
    </message>
    <message>
        <source>BRGH = 0</source>
        <translation>BRGH = 0</translation>
    </message>
    <message>
        <source>BRGH = 1</source>
        <translation>BRGH = 1</translation>
    </message>
    <message>
        <source>Error % :</source>
        <translation>Fehler % :</translation>
    </message>
    <message>
        <source>SPBRG :</source>
        <translation>SPBRG :</translation>
    </message>
    <message>
        <source>SPBRGH :</source>
        <translation>SPBRGH :</translation>
    </message>
    <message>
        <source>BRGH :</source>
        <translation>BRGH :</translation>
    </message>
    <message>
        <source>Final best match</source>
        <translation>Insgesamt beste Lösung</translation>
    </message>
    <message>
        <source>BRG16 :</source>
        <translation>BRG16 :</translation>
    </message>
    <message>
        <source>BRG16 location</source>
        <translation>Lage von BRG16</translation>
    </message>
    <message>
        <source>No baud rate setting to set up</source>
        <translation>Keine Baudrate einzurichten</translation>
    </message>
    <message>
        <source>Results BRG16=1: not on %1</source>
        <translation>Ergebnisse BRG16=1: nicht bei %1</translation>
    </message>
</context>
<context>
    <name>brevant::serial::SerinSerout2Window</name>
    <message>
        <source>Serin2, Serout2 Calc</source>
        <translation>Serin2-, Serout2-Rechner</translation>
    </message>
    <message>
        <source>Driven</source>
        <translation>Getrieben</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Wandlung</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modus :</translation>
    </message>
    <message>
        <source>Copy the additional PBP DEFINE to clipboard</source>
        <translation>Den zusätzlichen PBP-DEFINE in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>SERIN2/SEROUT2 runs in software: no registers to set up</source>
        <translation>SERIN2/SEROUT2 läuft in Software: keine Register einzurichten</translation>
    </message>
</context>
<context>
    <name>brevant::serial::UsartWindow</name>
    <message>
        <source>USART Calc</source>
        <translation>USART-Rechner</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Beste Lösung</translation>
    </message>
    <message>
        <source>Calc Baud :</source>
        <translation>Ber. Baudrate :</translation>
    </message>
</context>
<context>
    <name>brevant::shell</name>
    <message>
        <source>No program on this computer could open this address:</source>
        <translation>Kein Programm auf diesem Computer konnte diese Adresse öffnen:</translation>
    </message>
    <message>
        <source>As now maximum allowed is %1 MHz</source>
        <translation>Derzeit sind höchstens %1 MHz erlaubt</translation>
    </message>
    <message>
        <source>Oscillator speed to high</source>
        <translation>Oszillatorfrequenz zu hoch</translation>
    </message>
</context>
<context>
    <name>brevant::shell::AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1, WIP Version %2</source>
        <translation>%1, Entwicklungsversion %2</translation>
    </message>
    <message>
        <source>We want to hear your suggestions and comments to
improve this software.

Together, let&apos;s make it better!</source>
        <translation>Wir möchten Ihre Vorschläge und Anmerkungen hören,
um diese Software zu verbessern.

Gemeinsam machen wir sie besser!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Talvik. Free software under the MIT licence.</source>
        <translation>Copyright © 2026 Talvik. Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Warning: This software have been tested on most
popular PIC model.  If you discover any problem,
please contact us.</source>
        <translation>Hinweis: Diese Software wurde mit den meisten
gängigen PIC-Modellen getestet. Wenn Sie ein
Problem finden, schreiben Sie uns bitte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brevant::timer::TimerHelperWindow</name>
    <message>
        <source>Timer helper</source>
        <translation>Timer-Assistent</translation>
    </message>
    <message>
        <source>OSC(MHz)</source>
        <translation>Oszillator (MHz)</translation>
    </message>
    <message>
        <source>Reload (instr. cycle)</source>
        <translation>Nachladen (Befehlszyklen)</translation>
    </message>
    <message>
        <source>Interrupt/Frequency</source>
        <translation>Interrupt/Frequenz</translation>
    </message>
    <message>
        <source>uSec</source>
        <translation>uSec</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>mSec</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>KHz</translation>
    </message>
    <message>
        <source>8 Bit timer results</source>
        <translation>Ergebnisse 8-Bit-Timer</translation>
    </message>
    <message>
        <source>16 Bit timer results</source>
        <translation>Ergebnisse 16-Bit-Timer</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Vorladewert</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Vorteiler</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Fehler %</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Beste Lösung</translation>
    </message>
    <message>
        <source>Preload :</source>
        <translation>Vorladewert :</translation>
    </message>
    <message>
        <source>Prescaler :</source>
        <translation>Vorteiler :</translation>
    </message>
    <message>
        <source>Error % :</source>
        <translation>Fehler % :</translation>
    </message>
    <message>
        <source>8-bit best match</source>
        <translation>Beste Lösung, 8 Bit</translation>
    </message>
    <message>
        <source>16-bit best match</source>
        <translation>Beste Lösung, 16 Bit</translation>
    </message>
    <message>
        <source>No 8-bit match to set up</source>
        <translation>Keine 8-Bit-Lösung einzurichten</translation>
    </message>
    <message>
        <source>No 16-bit match to set up</source>
        <translation>Keine 16-Bit-Lösung einzurichten</translation>
    </message>
</context>
<context>
    <name>brevant::timer::TimerWindow</name>
    <message>
        <source>OSC(MHz)</source>
        <translation>Oszillator (MHz)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>8 Bits</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 Bits</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Vorteiler</translation>
    </message>
    <message>
        <source>Pre-Load (decimal)</source>
        <translation>Vorladewert (dezimal)</translation>
    </message>
    <message>
        <source>Re-load (instr cycle)</source>
        <translation>Nachladen (Befehlszyklen)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Fosc :</source>
        <translation>Fosc :</translation>
    </message>
    <message>
        <source>Ticks :</source>
        <translation>Takte :</translation>
    </message>
    <message>
        <source>Interrupt each :</source>
        <translation>Interrupt alle :</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <translation>Frequenz :</translation>
    </message>
    <message>
        <source>Timer calc</source>
        <translation>Timer-Rechner</translation>
    </message>
</context>
</TS>
