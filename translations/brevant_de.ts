<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Units</name>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>uSec</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>K Ohm</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>Baud</translation>
    </message>
</context>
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
        <translation>kΩ</translation>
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
    <message>
        <source>The impedance of the analog source, in ohms or, with K Ohm, in kilo-ohms</source>
        <translation>Die Impedanz der analogen Quelle in Ohm oder, mit kΩ, in Kiloohm</translation>
    </message>
    <message>
        <source>The impedance is in kilo-ohms</source>
        <translation>Die Impedanz ist in Kiloohm angegeben</translation>
    </message>
    <message>
        <source>The fastest conversion clock Fosc / divisor with Tad of at least 1.6 uSec, and its ADCS bits</source>
        <translation>Der schnellste Wandlungstakt Fosc / Teiler mit Tad von mindestens 1.6 µs und seine ADCS-Bits</translation>
    </message>
    <message>
        <source>The acquisition time in Tad for the ACQT bits: the first setting above Tacq / Tad</source>
        <translation>Die Erfassungszeit in Tad für die ACQT-Bits: die erste Einstellung über Tacq / Tad</translation>
    </message>
    <message>
        <source>The minimum acquisition time Tacq = (source impedance + 1 kOhm) × 840 pF + 1 uSec, rounded up</source>
        <translation>Die kürzeste Erfassungszeit Tacq = (Quellimpedanz + 1 kΩ) × 840 pF + 1 µs, aufgerundet</translation>
    </message>
    <message>
        <source>The resolution the copied DEFINEs set: 8 or 10 bits</source>
        <translation>Die Auflösung, die die kopierten DEFINEs setzen: 8 oder 10 Bit</translation>
    </message>
    <message>
        <source>Copy the ADC settings as PIC BASIC PRO DEFINE lines to the clipboard</source>
        <translation>Die ADC-Einstellungen als PIC-BASIC-PRO-DEFINE-Zeilen in die Zwischenablage kopieren</translation>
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
    <message>
        <source>Period timer</source>
        <translation>Periodentimer</translation>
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
        <translation>Fehler bis 1 %: normal. &lt;span style=&quot;color:%1&quot;&gt;Über 1 % bis 2 %: orange.&lt;/span&gt; &lt;span style=&quot;color:%2&quot;&gt;Über 2 %: rot.&lt;/span&gt; Empfänger vertragen insgesamt etwa 2 %, und die Gegenseite beansprucht ihren Anteil. Fett: der beste Modus der Baudrate; ein Strich: die Baudrate ist in diesem Modus nicht erreichbar.</translation>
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
    <message>
        <source>Copy the rate table to the clipboard, one row a line, the cells separated by tabs</source>
        <translation>Die Baudratentabelle in die Zwischenablage kopieren, eine Zeile je Tabellenzeile, Zellen durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <source>Save the rate table as a file of comma-separated values</source>
        <translation>Die Baudratentabelle als Datei mit kommagetrennten Werten speichern</translation>
    </message>
    <message>
        <source>Look for crystals that give %1 baud</source>
        <translation>Quarze suchen, die %1 Baud ergeben</translation>
    </message>
    <message>
        <source>The largest baud rate error in % a crystal may give for every ticked rate</source>
        <translation>Der größte Baudratenfehler in %, den ein Quarz für jede angekreuzte Baudrate haben darf</translation>
    </message>
    <message>
        <source>%1: no USART</source>
        <translation>%1: kein USART</translation>
    </message>
    <message>
        <source>%1: BRGH = 0 and 1, no BRG16</source>
        <translation>%1: BRGH = 0 und 1, kein BRG16</translation>
    </message>
    <message>
        <source>%1: BRG16 = 0 and 1, BRGH = 0 and 1</source>
        <translation>%1: BRG16 = 0 und 1, BRGH = 0 und 1</translation>
    </message>
    <message>
        <source>Tick the rates you need</source>
        <translation>Benötigte Baudraten ankreuzen</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Worst error</source>
        <translation>Größter Fehler</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>none within 2 %</source>
        <translation>keiner innerhalb von 2 %</translation>
    </message>
    <message>
        <source>Clocks up to %1 MHz only, the %2&apos;s maximum. With a PLL, the clock here is the one after the PLL, not the crystal.</source>
        <translation>Nur Takte bis %1 MHz, das Maximum des %2. Mit PLL ist hier der Takt nach der PLL gemeint, nicht der Quarz.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 clocks give every ticked rate within %2 %</source>
        <translation>
            <numerusform>%n von %1 Takten erreicht jede angekreuzte Baudrate innerhalb %2 %</numerusform>
            <numerusform>%n von %1 Takten erreichen jede angekreuzte Baudrate innerhalb %2 %</numerusform>
        </translation>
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
    <message>
        <source>Choose the PIC the code is written for</source>
        <translation>Den PIC wählen, für den der Code geschrieben wird</translation>
    </message>
    <message>
        <source>The language of the code: C or assembly</source>
        <translation>Die Sprache des Codes: C oder Assembler</translation>
    </message>
    <message>
        <source>Which of the window&apos;s results the code sets up</source>
        <translation>Welches Ergebnis des Fensters der Code einrichtet</translation>
    </message>
    <message>
        <source>Copy the set-up code for the chosen PIC to the clipboard</source>
        <translation>Den Einrichtungscode für den gewählten PIC in die Zwischenablage kopieren</translation>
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
    <message>
        <source>No device matches “%1”; nearest: %2</source>
        <translation>Kein Baustein passt zu „%1“; am nächsten: %2</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>Vref range</source>
        <translation>Vref-Bereich</translation>
    </message>
    <message>
        <source>Low  (CVRR=1)</source>
        <translation>Unterer  (CVRR=1)</translation>
    </message>
    <message>
        <source>High (CVRR=0)</source>
        <translation>Oberer (CVRR=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Vref (Volt)</source>
        <translation>Vref (V)</translation>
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
    <message>
        <source>The supply voltage Vdd in volts</source>
        <translation>Die Versorgungsspannung Vdd in Volt</translation>
    </message>
    <message>
        <source>The low range, CVRR = 1 (VRCON bit 5): Vref = CVR / 24 × Vdd</source>
        <translation>Der untere Bereich, CVRR = 1 (VRCON Bit 5): Vref = CVR / 24 × Vdd</translation>
    </message>
    <message>
        <source>The high range, CVRR = 0 (VRCON bit 5): Vref = Vdd / 4 + CVR / 32 × Vdd</source>
        <translation>Der obere Bereich, CVRR = 0 (VRCON Bit 5): Vref = Vdd / 4 + CVR / 32 × Vdd</translation>
    </message>
    <message>
        <source>The span of the low range, CVR = 0 to 15: 0 to 15 / 24 × Vdd</source>
        <translation>Die Spanne des unteren Bereichs, CVR = 0 bis 15: 0 bis 15 / 24 × Vdd</translation>
    </message>
    <message>
        <source>The span of the high range, CVR = 0 to 15: Vdd / 4 to Vdd / 4 + 15 / 32 × Vdd</source>
        <translation>Die Spanne des oberen Bereichs, CVR = 0 bis 15: Vdd / 4 bis Vdd / 4 + 15 / 32 × Vdd</translation>
    </message>
    <message>
        <source>The CVR&lt;3:0&gt; bits of VRCON, 0 to 15</source>
        <translation>Die Bits CVR&lt;3:0&gt; von VRCON, 0 bis 15</translation>
    </message>
    <message>
        <source>The reference voltage each CVR&lt;3:0&gt; value gives in the chosen range</source>
        <translation>Die Referenzspannung jedes CVR&lt;3:0&gt;-Werts im gewählten Bereich</translation>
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
        <translation>„%1“ kann nicht geöffnet werden: die Datei ist größer als 1 MiB.</translation>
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
    <message>
        <source>Up to two characters shown on the LCD before the designed one</source>
        <translation>Bis zu zwei Zeichen, die das LCD vor dem entworfenen zeigt</translation>
    </message>
    <message>
        <source>Up to two characters shown on the LCD after the designed one</source>
        <translation>Bis zu zwei Zeichen, die das LCD nach dem entworfenen zeigt</translation>
    </message>
    <message>
        <source>The lead text as the LCD shows it</source>
        <translation>Der vorangehende Text, wie das LCD ihn zeigt</translation>
    </message>
    <message>
        <source>The follow text as the LCD shows it</source>
        <translation>Der folgende Text, wie das LCD ihn zeigt</translation>
    </message>
    <message>
        <source>Turn every pixel of the character over</source>
        <translation>Jedes Pixel des Zeichens umkehren</translation>
    </message>
    <message>
        <source>Turn every pixel of the character off</source>
        <translation>Jedes Pixel des Zeichens ausschalten</translation>
    </message>
    <message>
        <source>Character %1 of the LCD&apos;s CGRAM: the designer draws into it</source>
        <translation>Zeichen %1 im CGRAM des LCD: der Editor zeichnet hinein</translation>
    </message>
    <message>
        <source>The eight row bytes of character %1, top row first, for CGRAM address %2</source>
        <translation>Die acht Zeilenbytes von Zeichen %1, oberste Zeile zuerst, für CGRAM-Adresse %2</translation>
    </message>
    <message>
        <source>A comment for character %1 in the copied code</source>
        <translation>Ein Kommentar zu Zeichen %1 im kopierten Code</translation>
    </message>
    <message>
        <source>The name of a constant for code %1 in the copied code</source>
        <translation>Der Name einer Konstante für Code %1 im kopierten Code</translation>
    </message>
    <message>
        <source>Clear the selected character</source>
        <translation>Das gewählte Zeichen leeren</translation>
    </message>
    <message>
        <source>Clear all eight characters</source>
        <translation>Alle acht Zeichen leeren</translation>
    </message>
    <message>
        <source>Copy the characters as PIC BASIC PRO code to the clipboard</source>
        <translation>Die Zeichen als PIC-BASIC-PRO-Code in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>The copied code begins with the LCD DEFINE lines of the settings</source>
        <translation>Der kopierte Code beginnt mit den LCD-DEFINE-Zeilen der Einstellungen</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file.</source>
        <translation>„%1“ kann nicht geöffnet werden: keine reguläre Datei.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n character(s) into slot(s) %1</source>
        <translation>
            <numerusform>%n Zeichen in Platz %1 importiert</numerusform>
            <numerusform>%n Zeichen in Plätze %1 importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>The last set was not saved when the designer closed.</source>
        <translation>Der letzte Zeichensatz wurde beim Schließen nicht gespeichert.</translation>
    </message>
    <message>
        <source>Close this bar</source>
        <translation>Diese Leiste schließen</translation>
    </message>
    <message>
        <source>Open the set the designer kept when it closed</source>
        <translation>Den beim Schließen aufbewahrten Zeichensatz öffnen</translation>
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
        <translation>LCD-Enable (E)</translation>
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
        <translation>Befehl (µs)</translation>
    </message>
    <message>
        <source>Data (uSec)</source>
        <translation>Daten (µs)</translation>
    </message>
    <message>
        <source>The port of the %1 line</source>
        <translation>Der Port der Leitung „%1“</translation>
    </message>
    <message>
        <source>The bit of that port the %1 line is on</source>
        <translation>Das Bit des Ports, an dem die Leitung „%1“ liegt</translation>
    </message>
    <message>
        <source>The lowest bit of the data lines: 0 for bits 0 to 3, 4 for bits 4 to 7</source>
        <translation>Das niedrigste Bit der Datenleitungen: 0 für Bits 0 bis 3, 4 für Bits 4 bis 7</translation>
    </message>
    <message>
        <source>The LCD data bus size in bits: 4 or 8</source>
        <translation>Die Breite des LCD-Datenbusses in Bit: 4 oder 8</translation>
    </message>
    <message>
        <source>The number of lines on the LCD</source>
        <translation>Die Anzahl der Zeilen des LCD</translation>
    </message>
    <message>
        <source>The delay after a command to the LCD, in microseconds</source>
        <translation>Die Wartezeit nach einem Befehl an das LCD, in Mikrosekunden</translation>
    </message>
    <message>
        <source>The delay after a character written to the LCD, in microseconds</source>
        <translation>Die Wartezeit nach einem an das LCD geschriebenen Zeichen, in Mikrosekunden</translation>
    </message>
</context>
<context>
    <name>brevant::lcdchar::PixelGrid</name>
    <message>
        <source>Character grid: arrow keys move, Space toggles</source>
        <translation>Zeichenraster: Pfeiltasten bewegen, Leertaste schaltet um</translation>
    </message>
    <message>
        <source>Pixel row %1, column %2</source>
        <translation>Pixel Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
</context>
<context>
    <name>brevant::period::PeriodTimerWindow</name>
    <message>
        <source>Period timer</source>
        <translation>Periodentimer</translation>
    </message>
    <message>
        <source>OSC (MHz)</source>
        <translation>Oszillator (MHz)</translation>
    </message>
    <message>
        <source>Period/Frequency</source>
        <translation>Periode/Frequenz</translation>
    </message>
    <message>
        <source>uSec</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Cycles :</source>
        <translation>Zyklen :</translation>
    </message>
    <message>
        <source>Code for</source>
        <translation>Code für</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Timer2</translation>
    </message>
    <message>
        <source>Timer4</source>
        <translation>Timer4</translation>
    </message>
    <message>
        <source>Timer6</source>
        <translation>Timer6</translation>
    </message>
    <message>
        <source>Possible match</source>
        <translation>Mögliche Lösung</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Vorteiler</translation>
    </message>
    <message>
        <source>PR2</source>
        <translation>PR2</translation>
    </message>
    <message>
        <source>Postscaler</source>
        <translation>Nachteiler</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Ist-Wert</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Fehler %</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Beste Lösung</translation>
    </message>
    <message>
        <source>Prescaler :</source>
        <translation>Vorteiler :</translation>
    </message>
    <message>
        <source>PR2 :</source>
        <translation>PR2 :</translation>
    </message>
    <message>
        <source>Postscaler :</source>
        <translation>Nachteiler :</translation>
    </message>
    <message>
        <source>Calc :</source>
        <translation>Ist-Wert :</translation>
    </message>
    <message>
        <source>Error % :</source>
        <translation>Fehler % :</translation>
    </message>
    <message>
        <source>The wanted interrupt period or frequency, in the unit chosen below</source>
        <translation>Die gewünschte Interruptperiode oder Frequenz, in der unten gewählten Einheit</translation>
    </message>
    <message>
        <source>The unit of the wanted period or frequency</source>
        <translation>Die Einheit der gewünschten Periode oder Frequenz</translation>
    </message>
    <message>
        <source>The wanted period in instruction cycles: period × Fosc / 4</source>
        <translation>Die gewünschte Periode in Befehlszyklen: Periode × Fosc / 4</translation>
    </message>
    <message>
        <source>Which Timer2-type timer the copied code sets up</source>
        <translation>Welchen Timer der Art Timer2 der kopierte Code einrichtet</translation>
    </message>
    <message>
        <source>Every prescaler and postscaler with the PR2 nearest the wanted period: period = 4 / Fosc × prescaler × (PR2 + 1) × postscaler; the smallest error first</source>
        <translation>Jeder Vorteiler und Nachteiler mit dem PR2, das der gewünschten Periode am nächsten kommt: Periode = 4 / Fosc × Vorteiler × (PR2 + 1) × Nachteiler; der kleinste Fehler zuerst</translation>
    </message>
    <message>
        <source>The Timer2 prescaler (T2CKPS) of the best line</source>
        <translation>Der Timer2-Vorteiler (T2CKPS) der besten Zeile</translation>
    </message>
    <message>
        <source>The period register PR2 of the best line: TMR2 counts 0 .. PR2</source>
        <translation>Das Periodenregister PR2 der besten Zeile: TMR2 zählt 0 .. PR2</translation>
    </message>
    <message>
        <source>The postscaler (T2OUTPS) of the best line: matches per interrupt</source>
        <translation>Der Nachteiler (T2OUTPS) der besten Zeile: Übereinstimmungen je Interrupt</translation>
    </message>
    <message>
        <source>The period or frequency the best line gives</source>
        <translation>Die Periode oder Frequenz, die die beste Zeile ergibt</translation>
    </message>
    <message>
        <source>The error of the best line in %: (calc − wanted) / wanted × 100, of the period</source>
        <translation>Der Fehler der besten Zeile in %: (Ist-Wert − gewünscht) / gewünscht × 100, der Periode</translation>
    </message>
    <message>
        <source>1:%1 × PR2 %2 × 1:%3</source>
        <translation>1:%1 × PR2 %2 × 1:%3</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>No line to set up</source>
        <translation>Keine Zeile einzurichten</translation>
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
        <translation>kHz</translation>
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
        <translation>Ist-Frequenz</translation>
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
        <translation>Max. Tastgrad-Wert</translation>
    </message>
    <message>
        <source>Duty step (%)</source>
        <translation>Tastgrad-Stufe (%)</translation>
    </message>
    <message>
        <source>PR2</source>
        <translation>PR2</translation>
    </message>
    <message>
        <source>Duty register</source>
        <translation>Tastgrad-Register</translation>
    </message>
    <message>
        <source>Calc. duty</source>
        <translation>Ist-Tastgrad</translation>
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
    <message>
        <source>The wanted PWM frequency, in Hz or KHz as chosen beside</source>
        <translation>Die gewünschte PWM-Frequenz in Hz oder kHz, wie daneben gewählt</translation>
    </message>
    <message>
        <source>The unit of the wanted and the calculated frequencies</source>
        <translation>Die Einheit der gewünschten und der Ist-Frequenzen</translation>
    </message>
    <message>
        <source>The lowest PWM frequency: Fosc / (4 × largest prescaler × 256), with PR2 = 255</source>
        <translation>Die niedrigste PWM-Frequenz: Fosc / (4 × größter Vorteiler × 256), mit PR2 = 255</translation>
    </message>
    <message>
        <source>The highest PWM frequency: Fosc / (4 × 2), with PR2 = 1 and prescaler 1:1</source>
        <translation>Die höchste PWM-Frequenz: Fosc / (4 × 2), mit PR2 = 1 und Vorteiler 1:1</translation>
    </message>
    <message>
        <source>The wanted duty cycle in %</source>
        <translation>Der gewünschte Tastgrad in %</translation>
    </message>
    <message>
        <source>Moves the duty cycle by one percent</source>
        <translation>Ändert den Tastgrad um ein Prozent</translation>
    </message>
    <message>
        <source>The PWM frequency each prescaler gives: Fosc / (4 × prescaler × (PR2 + 1))</source>
        <translation>Die PWM-Frequenz jedes Vorteilers: Fosc / (4 × Vorteiler × (PR2 + 1))</translation>
    </message>
    <message>
        <source>Each Timer2 prescaler (T2CKPS) that reaches the frequency</source>
        <translation>Jeder Timer2-Vorteiler (T2CKPS), der die Frequenz erreicht</translation>
    </message>
    <message>
        <source>The duty resolution in bits: log2(4 × (PR2 + 1))</source>
        <translation>Die Auflösung des Tastgrads in Bit: log2(4 × (PR2 + 1))</translation>
    </message>
    <message>
        <source>The duty register value of a full period: 4 × (PR2 + 1)</source>
        <translation>Der Wert des Tastgrad-Registers für eine volle Periode: 4 × (PR2 + 1)</translation>
    </message>
    <message>
        <source>One duty step: 100 / (4 × (PR2 + 1)) %</source>
        <translation>Eine Tastgrad-Stufe: 100 / (4 × (PR2 + 1)) %</translation>
    </message>
    <message>
        <source>The Timer2 prescaler (T2CKPS) of each match</source>
        <translation>Der Timer2-Vorteiler (T2CKPS) jeder Lösung</translation>
    </message>
    <message>
        <source>PR2 = Fosc / (4 × prescaler × frequency) − 1, rounded</source>
        <translation>PR2 = Fosc / (4 × Vorteiler × Frequenz) − 1, gerundet</translation>
    </message>
    <message>
        <source>The 10-bit duty register CCPRxL:CCPxCON&lt;5:4&gt; = duty % × 4 × (PR2 + 1) / 100</source>
        <translation>Das 10-Bit-Tastgrad-Register CCPRxL:CCPxCON&lt;5:4&gt; = Tastgrad % × 4 × (PR2 + 1) / 100</translation>
    </message>
    <message>
        <source>The duty cycle the duty register gives: register / (4 × (PR2 + 1)) × 100</source>
        <translation>Der Tastgrad, den das Tastgrad-Register ergibt: Register / (4 × (PR2 + 1)) × 100</translation>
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
        <translation>Ist-Baudrate</translation>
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
    <message>
        <source>Copy the best match&apos;s register settings (RCSTA, TXSTA, SPBRG) to the clipboard</source>
        <translation>Die Registereinstellungen der besten Lösung (RCSTA, TXSTA, SPBRG) in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy the best match as PIC BASIC PRO DEFINE lines to the clipboard</source>
        <translation>Die beste Lösung als PIC-BASIC-PRO-DEFINE-Zeilen in die Zwischenablage kopieren</translation>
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
        <translation>kBaud</translation>
    </message>
    <message>
        <source>Common baudrate</source>
        <translation>Übliche Baudrate</translation>
    </message>
    <message>
        <source>The wanted baud rate, in baud or, with KBaud, in kilobaud</source>
        <translation>Die gewünschte Baudrate in Baud oder, mit kBaud, in Kilobaud</translation>
    </message>
    <message>
        <source>The baud rates are in kilobaud</source>
        <translation>Die Baudraten sind in Kilobaud angegeben</translation>
    </message>
    <message>
        <source>A common baud rate, typed into the baud rate field when chosen</source>
        <translation>Eine übliche Baudrate, die bei der Wahl in das Baudratenfeld eingetragen wird</translation>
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
        <translation>Ist-Baudrate :</translation>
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
        <translation>Ist-Baudrate</translation>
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
    <message>
        <source>SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0</source>
        <translation>SPBRG, das niedrige Byte von SPBRGH:SPBRG = Fosc / (16 × baud) − 1 mit BRG16 = 1, BRGH = 0</translation>
    </message>
    <message>
        <source>SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0</source>
        <translation>SPBRGH, das hohe Byte von SPBRGH:SPBRG = Fosc / (16 × baud) − 1 mit BRG16 = 1, BRGH = 0</translation>
    </message>
    <message>
        <source>SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1</source>
        <translation>SPBRG, das niedrige Byte von SPBRGH:SPBRG = Fosc / (4 × baud) − 1 mit BRG16 = 1, BRGH = 1</translation>
    </message>
    <message>
        <source>SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1</source>
        <translation>SPBRGH, das hohe Byte von SPBRGH:SPBRG = Fosc / (4 × baud) − 1 mit BRG16 = 1, BRGH = 1</translation>
    </message>
    <message>
        <source>The baud rate with BRG16 = 1, BRGH = 0: Fosc / (16 × (SPBRGH:SPBRG + 1))</source>
        <translation>Die Baudrate mit BRG16 = 1, BRGH = 0: Fosc / (16 × (SPBRGH:SPBRG + 1))</translation>
    </message>
    <message>
        <source>The baud rate with BRG16 = 1, BRGH = 1: Fosc / (4 × (SPBRGH:SPBRG + 1))</source>
        <translation>Die Baudrate mit BRG16 = 1, BRGH = 1: Fosc / (4 × (SPBRGH:SPBRG + 1))</translation>
    </message>
    <message>
        <source>The error with BRG16 = 1, BRGH = 0: (calc baud − baud) / baud</source>
        <translation>Der Fehler mit BRG16 = 1, BRGH = 0: (Ist-Baudrate − Baudrate) / Baudrate</translation>
    </message>
    <message>
        <source>The error with BRG16 = 1, BRGH = 1: (calc baud − baud) / baud</source>
        <translation>Der Fehler mit BRG16 = 1, BRGH = 1: (Ist-Baudrate − Baudrate) / Baudrate</translation>
    </message>
    <message>
        <source>The error of the best match with BRG16 = 1</source>
        <translation>Der Fehler der besten Lösung mit BRG16 = 1</translation>
    </message>
    <message>
        <source>The baud rate the best match with BRG16 = 1 gives</source>
        <translation>Die Baudrate, die die beste Lösung mit BRG16 = 1 ergibt</translation>
    </message>
    <message>
        <source>The value for SPBRG of the best match with BRG16 = 1</source>
        <translation>Der Wert für SPBRG der besten Lösung mit BRG16 = 1</translation>
    </message>
    <message>
        <source>The value for SPBRGH of the best match with BRG16 = 1</source>
        <translation>Der Wert für SPBRGH der besten Lösung mit BRG16 = 1</translation>
    </message>
    <message>
        <source>The value for BRGH of the best match with BRG16 = 1</source>
        <translation>Der Wert für BRGH der besten Lösung mit BRG16 = 1</translation>
    </message>
    <message>
        <source>The error of the final best match, of BRG16 = 0 and BRG16 = 1 the one with the smaller error</source>
        <translation>Der Fehler der insgesamt besten Lösung: von BRG16 = 0 und BRG16 = 1 die mit dem kleineren Fehler</translation>
    </message>
    <message>
        <source>The baud rate the final best match gives</source>
        <translation>Die Baudrate, die die insgesamt beste Lösung ergibt</translation>
    </message>
    <message>
        <source>The value for SPBRG of the final best match</source>
        <translation>Der Wert für SPBRG der insgesamt besten Lösung</translation>
    </message>
    <message>
        <source>The value for SPBRGH of the final best match</source>
        <translation>Der Wert für SPBRGH der insgesamt besten Lösung</translation>
    </message>
    <message>
        <source>The value for BRGH (TXSTA bit 2) of the final best match</source>
        <translation>Der Wert für BRGH (TXSTA Bit 2) der insgesamt besten Lösung</translation>
    </message>
    <message>
        <source>The value for BRG16 of the final best match</source>
        <translation>Der Wert für BRG16 der insgesamt besten Lösung</translation>
    </message>
    <message>
        <source>The register bit that holds BRG16 in the copied code: BAUDCON.3, BAUDCTL.3 or one typed</source>
        <translation>Das Registerbit, das BRG16 im kopierten Code hält: BAUDCON.3, BAUDCTL.3 oder ein eingegebenes</translation>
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
        <translation>Gegentakt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open-Drain</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Nicht invertiert</translation>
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
        <translation>Pegel</translation>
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
    <message>
        <source>The pin drives both levels (mode bit 15 clear)</source>
        <translation>Gegentakt: der Pin treibt beide Pegel (Modus-Bit 15 gelöscht)</translation>
    </message>
    <message>
        <source>Open drain: the pin drives one level only (mode bit 15 set)</source>
        <translation>Open-Drain: der Pin treibt nur einen Pegel (Modus-Bit 15 gesetzt)</translation>
    </message>
    <message>
        <source>True levels, as a MAX232 needs (mode bit 14 clear)</source>
        <translation>Nicht invertierte Pegel, wie ein MAX232 sie braucht (Modus-Bit 14 gelöscht)</translation>
    </message>
    <message>
        <source>Inverted levels, for a direct RS-232 connection (mode bit 14 set)</source>
        <translation>Invertierte Pegel für eine direkte RS-232-Verbindung (Modus-Bit 14 gesetzt)</translation>
    </message>
    <message>
        <source>Odd parity (mode bit 13 set, with the odd-parity DEFINE)</source>
        <translation>Ungerade Parität (Modus-Bit 13 gesetzt, mit dem DEFINE für ungerade Parität)</translation>
    </message>
    <message>
        <source>No parity (mode bit 13 clear)</source>
        <translation>Keine Parität (Modus-Bit 13 gelöscht)</translation>
    </message>
    <message>
        <source>Even parity (mode bit 13 set)</source>
        <translation>Gerade Parität (Modus-Bit 13 gesetzt)</translation>
    </message>
    <message>
        <source>Copy the DEFINE that odd parity needs to the clipboard</source>
        <translation>Das DEFINE, das ungerade Parität braucht, in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>The mode number: 1000000 / baud − 20, + 8192 for parity, + 16384 inverted, + 32768 open</source>
        <translation>Die Modusnummer: 1000000 / Baudrate − 20, + 8192 mit Parität, + 16384 invertiert, + 32768 Open-Drain</translation>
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
        <translation>Ist-Baudrate :</translation>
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
    <message>
        <source>The oscillator frequency Fosc in MHz</source>
        <translation>Die Oszillatorfrequenz Fosc in MHz</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n lines</source>
        <translation>
            <numerusform>%n Zeile kopiert</numerusform>
            <numerusform>%n Zeilen kopiert</numerusform>
        </translation>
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
        <translation>Hinweis: diese Software wurde mit den meisten
gängigen PIC-Modellen getestet. Wenn Sie ein
Problem finden, schreiben Sie uns bitte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>brevant::shell::Messages</name>
    <message>
        <source>%1 has no %2</source>
        <translation>%2 ist auf %1 nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 lacks %2</source>
        <translation>Auf %1 fehlt: %2</translation>
    </message>
    <message>
        <source>%1 has no 16-bit Timer0</source>
        <translation>%1 hat keinen 16-Bit-Timer0</translation>
    </message>
    <message>
        <source>not available with Timer1 (prescaler up to 1:8)</source>
        <translation>mit Timer1 nicht möglich (Vorteiler bis 1:8)</translation>
    </message>
    <message>
        <source>no prescaler 1:%1</source>
        <translation>kein Vorteiler 1:%1</translation>
    </message>
    <message>
        <source>%1 is not a Timer2-type timer (2, 4 or 6)</source>
        <translation>%1 ist kein Timer vom Typ Timer2 (2, 4 oder 6)</translation>
    </message>
    <message>
        <source>1:%1 is not a %2 prescaler of %3</source>
        <translation>1:%1 ist kein Vorteiler von %2 auf %3</translation>
    </message>
    <message>
        <source>1:%1 is not a postscaler (1:1 .. 1:16)</source>
        <translation>1:%1 ist kein Nachteiler (1:1 .. 1:16)</translation>
    </message>
    <message>
        <source>%1 = %2 does not fit 8 bits</source>
        <translation>%1 = %2 passt nicht in 8 Bit</translation>
    </message>
    <message>
        <source>BRG16 is not on %1</source>
        <translation>BRG16 ist auf %1 nicht vorhanden</translation>
    </message>
    <message>
        <source>No character is drawn</source>
        <translation>Kein Zeichen gezeichnet</translation>
    </message>
    <message>
        <source>%1: its %2 has no low range of 16 steps</source>
        <translation>%1: %2 hat keinen unteren Bereich mit 16 Stufen</translation>
    </message>
    <message>
        <source>%1 runs at up to %2 MHz</source>
        <translation>%1 läuft mit höchstens %2 MHz</translation>
    </message>
    <message>
        <source>CCP1 PWM</source>
        <translation>CCP1-PWM</translation>
    </message>
    <message>
        <source>A/D converter with ADCS clock bits</source>
        <translation>A/D-Wandler mit ADCS-Taktbits</translation>
    </message>
    <message>
        <source>comparator voltage reference</source>
        <translation>Komparator-Referenzspannung</translation>
    </message>
    <message>
        <source>DAC</source>
        <translation>DAC</translation>
    </message>
    <message>
        <source>32-step CVRCON</source>
        <translation>CVRCON mit 32 Stufen</translation>
    </message>
    <message>
        <source>8-bit DAC</source>
        <translation>8-Bit-DAC</translation>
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
        <translation>µs</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>kHz</translation>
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
        <translation>Ist-Wert</translation>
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
    <message>
        <source>The instruction cycles the interrupt routine spends before it reloads the timer</source>
        <translation>Die Befehlszyklen, die die Interruptroutine vor dem Nachladen des Timers braucht</translation>
    </message>
    <message>
        <source>Moves the reload cycles by one</source>
        <translation>Ändert die Nachladezyklen um eins</translation>
    </message>
    <message>
        <source>The wanted interrupt interval or frequency, in the unit chosen below</source>
        <translation>Das gewünschte Interruptintervall oder die Frequenz, in der unten gewählten Einheit</translation>
    </message>
    <message>
        <source>The unit of the wanted interval or frequency</source>
        <translation>Die Einheit des gewünschten Intervalls oder der Frequenz</translation>
    </message>
    <message>
        <source>The preload of each prescaler that comes close: the value written to %1</source>
        <translation>Der Vorladewert jedes passenden Vorteilers: der Wert, der in %1 geschrieben wird</translation>
    </message>
    <message>
        <source>The prescaler of each match</source>
        <translation>Der Vorteiler jeder Lösung</translation>
    </message>
    <message>
        <source>The interval each match gives: 4 / Fosc × prescaler × (overflow − preload) + reload cycles</source>
        <translation>Das Intervall jeder Lösung: 4 / Fosc × Vorteiler × (Überlauf − Vorladewert) + Nachladezyklen</translation>
    </message>
    <message>
        <source>The error of each match: |wanted − calc| / calc × 100</source>
        <translation>Der Fehler jeder Lösung: |gewünscht − Ist-Wert| / Ist-Wert × 100</translation>
    </message>
    <message>
        <source>The preload of the match with the smallest error: the value written to %1</source>
        <translation>Der Vorladewert der Lösung mit dem kleinsten Fehler: der Wert, der in %1 geschrieben wird</translation>
    </message>
    <message>
        <source>The prescaler of the match with the smallest error</source>
        <translation>Der Vorteiler der Lösung mit dem kleinsten Fehler</translation>
    </message>
    <message>
        <source>The smallest error in %: |wanted − calc| / calc × 100</source>
        <translation>Der kleinste Fehler in %: |gewünscht − Ist-Wert| / Ist-Wert × 100</translation>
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
    <message>
        <source>An 8-bit timer (TMR0): it overflows after 256 counts</source>
        <translation>Ein 8-Bit-Timer (TMR0): er läuft nach 256 Zählschritten über</translation>
    </message>
    <message>
        <source>A 16-bit timer (TMR1): it overflows after 65536 counts</source>
        <translation>Ein 16-Bit-Timer (TMR1): er läuft nach 65536 Zählschritten über</translation>
    </message>
    <message>
        <source>The prescaler: the timer counts once every that many instruction cycles</source>
        <translation>Der Vorteiler: der Timer zählt einmal alle so vielen Befehlszyklen</translation>
    </message>
    <message>
        <source>The value written to TMR0 or TMR1 after each overflow; the timer counts up from it</source>
        <translation>Der Wert, der nach jedem Überlauf in TMR0 oder TMR1 geschrieben wird; der Timer zählt von ihm aufwärts</translation>
    </message>
    <message>
        <source>Moves the preload by one</source>
        <translation>Ändert den Vorladewert um eins</translation>
    </message>
    <message>
        <source>The instruction cycles the interrupt routine spends before it reloads the timer</source>
        <translation>Die Befehlszyklen, die die Interruptroutine vor dem Nachladen des Timers braucht</translation>
    </message>
    <message>
        <source>Moves the reload cycles by one</source>
        <translation>Ändert die Nachladezyklen um eins</translation>
    </message>
    <message>
        <source>The instruction clock Fosc/4, which the timer counts</source>
        <translation>Der Befehlstakt Fosc/4, den der Timer zählt</translation>
    </message>
    <message>
        <source>One instruction cycle: 4 / Fosc</source>
        <translation>Ein Befehlszyklus: 4 / Fosc</translation>
    </message>
    <message>
        <source>The interrupt interval: 4 / Fosc × prescaler × (256 or 65536 − preload) + reload cycles × 4 / Fosc</source>
        <translation>Das Interruptintervall: 4 / Fosc × Vorteiler × (256 oder 65536 − Vorladewert) + Nachladezyklen × 4 / Fosc</translation>
    </message>
    <message>
        <source>The interrupt frequency: 1 / interval</source>
        <translation>Die Interruptfrequenz: 1 / Intervall</translation>
    </message>
</context>
</TS>
