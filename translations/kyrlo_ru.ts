<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>kyrlo::KyrloWindow</name>
    <message numerus="yes">
        <source>Скопировано строк: %n</source>
        <translation>
            <numerusform>Скопировано строк: %n</numerusform>
            <numerusform>Скопировано строк: %n</numerusform>
            <numerusform>Скопировано строк: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Длина строки - %n (%1h) символов</source>
        <translation>
            <numerusform>Длина строки - %n (%1h) символ</numerusform>
            <numerusform>Длина строки - %n (%1h) символа</numerusform>
            <numerusform>Длина строки - %n (%1h) символов</numerusform>
        </translation>
    </message>
</context>
</TS>
