<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>brevant::baudtable::BaudTableWindow</name>
    <message numerus="yes">
        <source>%n of %1 clocks give every ticked rate within %2 %</source>
        <translation>
            <numerusform>%n of %1 clocks give every ticked rate within %2 %</numerusform>
            <numerusform>%n of %1 clocks give every ticked rate within %2 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brevant::lcdchar::CustomCharacterWindow</name>
    <message numerus="yes">
        <source>Imported %n character(s) into slot(s) %1</source>
        <translation>
            <numerusform>Imported %n character into slot %1</numerusform>
            <numerusform>Imported %n characters into slots %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brevant::shell</name>
    <message numerus="yes">
        <source>Copied %n lines</source>
        <translation>
            <numerusform>Copied %n line</numerusform>
            <numerusform>Copied %n lines</numerusform>
        </translation>
    </message>
</context>
</TS>
