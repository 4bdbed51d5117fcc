<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>kyrlo::KyrloWindow</name>
    <message>
        <source>Нет на дисплее: %1</source>
        <translation>Not on the display: %1</translation>
    </message>
    <message>
        <source>Заменены похожими: %1</source>
        <translation>Replaced by look-alikes: %1</translation>
    </message>
    <message>
        <source>Нет на дисплее: %1; заменены похожими: %2</source>
        <translation>Not on the display: %1; replaced by look-alikes: %2</translation>
    </message>
    <message>
        <source>Duzoraze</source>
        <translation>Duzoraze</translation>
    </message>
    <message>
        <source>Длина строки</source>
        <translation>Line length</translation>
    </message>
    <message>
        <source>ВВОД</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <source>Кириллическое ПЗУ</source>
        <translation>Cyrillic ROM</translation>
    </message>
    <message>
        <source>Европейское ПЗУ (A02)</source>
        <translation>European ROM (A02)</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>List</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>BASIC</source>
        <translation>BASIC</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kyrlo</source>
        <translation>Kyrlo</translation>
    </message>
    <message>
        <source>Введите строку</source>
        <translation>Enter a line of text</translation>
    </message>
    <message numerus="yes">
        <source>Скопировано строк: %n</source>
        <translation>
            <numerusform>Copied %n line</numerusform>
            <numerusform>Copied %n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Длина строки - %n (%1h) символов</source>
        <translation>
            <numerusform>Line length - %n (%1h) character</numerusform>
            <numerusform>Line length - %n (%1h) characters</numerusform>
        </translation>
    </message>
</context>
</TS>
