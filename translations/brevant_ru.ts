<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Units</name>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>кГц</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>uSec</source>
        <translation>мкс</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>бит</translation>
    </message>
    <message>
        <source>K Ohm</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>бод</translation>
    </message>
</context>
<context>
    <name>brevant</name>
    <message>
        <source>Character sets (*.%1)</source>
        <translation>Наборы символов (*.%1)</translation>
    </message>
</context>
<context>
    <name>brevant::adc::AdWindow</name>
    <message>
        <source>A/D Calc</source>
        <translation>Расчёт АЦП</translation>
    </message>
    <message>
        <source>OSC(MHz)</source>
        <translation>Генератор (МГц)</translation>
    </message>
    <message>
        <source>Source impedance</source>
        <translation>Сопротивление источника</translation>
    </message>
    <message>
        <source>K Ohm</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>A/D conversion clock (ADCS)  :</source>
        <translation>Такт преобразования АЦП (ADCS) :</translation>
    </message>
    <message>
        <source>A/D acquistion time (ACQT) :</source>
        <translation>Время выборки АЦП (ACQT) :</translation>
    </message>
    <message>
        <source>Min acquisition time :</source>
        <translation>Мин. время выборки :</translation>
    </message>
    <message>
        <source>ADC resolution</source>
        <translation>Разрядность АЦП</translation>
    </message>
    <message>
        <source>8 Bits</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>10 Bits</source>
        <translation>10 бит</translation>
    </message>
    <message>
        <source>Copy PBP DEFINEs to clipboard</source>
        <translation>Копировать PBP DEFINE в буфер обмена</translation>
    </message>
    <message>
        <source>The impedance of the analog source, in ohms or, with K Ohm, in kilo-ohms</source>
        <translation>Сопротивление аналогового источника в омах или, с кОм, в килоомах</translation>
    </message>
    <message>
        <source>The impedance is in kilo-ohms</source>
        <translation>Сопротивление задано в килоомах</translation>
    </message>
    <message>
        <source>The fastest conversion clock Fosc / divisor with Tad of at least 1.6 uSec, and its ADCS bits</source>
        <translation>Самая быстрая частота преобразования Fosc / делитель с Tad не меньше 1.6 мкс и её биты ADCS</translation>
    </message>
    <message>
        <source>The acquisition time in Tad for the ACQT bits: the first setting above Tacq / Tad</source>
        <translation>Время выборки в Tad для битов ACQT: первое значение больше Tacq / Tad</translation>
    </message>
    <message>
        <source>The minimum acquisition time Tacq = (source impedance + 1 kOhm) × 840 pF + 1 uSec, rounded up</source>
        <translation>Минимальное время выборки Tacq = (сопротивление источника + 1 кОм) × 840 пФ + 1 мкс, с округлением вверх</translation>
    </message>
    <message>
        <source>The resolution the copied DEFINEs set: 8 or 10 bits</source>
        <translation>Разрешение в копируемых DEFINE: 8 или 10 бит</translation>
    </message>
    <message>
        <source>Copy the ADC settings as PIC BASIC PRO DEFINE lines to the clipboard</source>
        <translation>Копировать настройки АЦП в буфер обмена строками DEFINE для PIC BASIC PRO</translation>
    </message>
</context>
<context>
    <name>brevant::app::LauncherWindow</name>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О Brevant</translation>
    </message>
    <message>
        <source>Timer calc</source>
        <translation>Расчёт таймера</translation>
    </message>
    <message>
        <source>Timer helper</source>
        <translation>Подбор таймера</translation>
    </message>
    <message>
        <source>USART calc</source>
        <translation>Расчёт USART</translation>
    </message>
    <message>
        <source>EUSART calc</source>
        <translation>Расчёт EUSART</translation>
    </message>
    <message>
        <source>SERIN/OUT2</source>
        <translation>SERIN/OUT2</translation>
    </message>
    <message>
        <source>PWM calc</source>
        <translation>Расчёт ШИМ</translation>
    </message>
    <message>
        <source>A/D Calc</source>
        <translation>Расчёт АЦП</translation>
    </message>
    <message>
        <source>Comparator Vref</source>
        <translation>Vref компаратора</translation>
    </message>
    <message>
        <source>LCD custom character</source>
        <translation>Свои символы ЖКИ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Baud table</source>
        <translation>Таблица скоростей</translation>
    </message>
    <message>
        <source>Period timer</source>
        <translation>Таймер периода</translation>
    </message>
</context>
<context>
    <name>brevant::baudtable::BaudTableWindow</name>
    <message>
        <source>Baud table</source>
        <translation>Таблица скоростей</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Скорости</translation>
    </message>
    <message>
        <source>Crystal finder</source>
        <translation>Подбор кварца</translation>
    </message>
    <message>
        <source>OSC (MHz)</source>
        <translation>Генератор (МГц)</translation>
    </message>
    <message>
        <source>Double-click a row, or press Enter on it, to open its rate in the USART or EUSART window.</source>
        <translation>Двойной щелчок по строке или Enter на ней открывает её скорость в окне USART или EUSART.</translation>
    </message>
    <message>
        <source>Error up to 1 %: plain. &lt;span style=&quot;color:%1&quot;&gt;Above 1 % up to 2 %: amber.&lt;/span&gt; &lt;span style=&quot;color:%2&quot;&gt;Above 2 %: red.&lt;/span&gt; Receivers tolerate about 2 % in total, and the other end takes its share. Bold: the best mode of the rate; a dash: the rate is out of that mode&apos;s reach.</source>
        <translation>Ошибка до 1 %: обычным цветом. &lt;span style=&quot;color:%1&quot;&gt;Выше 1 % до 2 %: оранжевым.&lt;/span&gt; &lt;span style=&quot;color:%2&quot;&gt;Выше 2 %: красным.&lt;/span&gt; Приёмники допускают в сумме около 2 %, и часть из них приходится на другую сторону. Жирным: лучший режим для скорости; прочерк: скорость недостижима в этом режиме.</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Копировать таблицу</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Сохранить в CSV...</translation>
    </message>
    <message>
        <source>Rates needed</source>
        <translation>Нужные скорости</translation>
    </message>
    <message>
        <source>Largest error (%)</source>
        <translation>Наибольшая ошибка (%)</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Бод</translation>
    </message>
    <message>
        <source>
Error</source>
        <translation>
Ошибка</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <source>Open in the EUSART window</source>
        <translation>Открыть в окне EUSART</translation>
    </message>
    <message>
        <source>Open in the USART window</source>
        <translation>Открыть в окне USART</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Сохранить в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The table could not be saved to %1: %2</source>
        <translation>Не удалось сохранить таблицу в %1: %2</translation>
    </message>
    <message>
        <source>Copy the rate table to the clipboard, one row a line, the cells separated by tabs</source>
        <translation>Копировать таблицу скоростей в буфер обмена: строка таблицы на строку, ячейки через табуляцию</translation>
    </message>
    <message>
        <source>Save the rate table as a file of comma-separated values</source>
        <translation>Сохранить таблицу скоростей в файл со значениями через запятую</translation>
    </message>
    <message>
        <source>Look for crystals that give %1 baud</source>
        <translation>Искать кварцы, дающие %1 бод</translation>
    </message>
    <message>
        <source>The largest baud rate error in % a crystal may give for every ticked rate</source>
        <translation>Наибольшая ошибка скорости в %, допустимая для кварца на каждой отмеченной скорости</translation>
    </message>
    <message>
        <source>%1: no USART</source>
        <translation>%1: нет USART</translation>
    </message>
    <message>
        <source>%1: BRGH = 0 and 1, no BRG16</source>
        <translation>%1: BRGH = 0 и 1, нет BRG16</translation>
    </message>
    <message>
        <source>%1: BRG16 = 0 and 1, BRGH = 0 and 1</source>
        <translation>%1: BRG16 = 0 и 1, BRGH = 0 и 1</translation>
    </message>
    <message>
        <source>Tick the rates you need</source>
        <translation>Отметьте нужные скорости</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>Worst error</source>
        <translation>Наибольшая ошибка</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>точно</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 ошибка</translation>
    </message>
    <message>
        <source>none within 2 %</source>
        <translation>нет в пределах 2 %</translation>
    </message>
    <message>
        <source>Clocks up to %1 MHz only, the %2&apos;s maximum. With a PLL, the clock here is the one after the PLL, not the crystal.</source>
        <translation>Только частоты до %1 МГц — это максимум %2. С PLL здесь указана частота после PLL, а не частота кварца.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 clocks give every ticked rate within %2 %</source>
        <translation>
            <numerusform>%n частота из %1 даёт все отмеченные скорости с ошибкой до %2 %</numerusform>
            <numerusform>%n частоты из %1 дают все отмеченные скорости с ошибкой до %2 %</numerusform>
            <numerusform>%n частот из %1 дают все отмеченные скорости с ошибкой до %2 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brevant::codebar::CodeBar</name>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Device…</source>
        <translation>Контроллер…</translation>
    </message>
    <message>
        <source>Dialect</source>
        <translation>Диалект</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Assembly</source>
        <translation>Ассемблер</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Копировать код</translation>
    </message>
    <message>
        <source>Choose the PIC the code is written for</source>
        <translation>Выбрать PIC, для которого пишется код</translation>
    </message>
    <message>
        <source>The language of the code: C or assembly</source>
        <translation>Язык кода: C или ассемблер</translation>
    </message>
    <message>
        <source>Which of the window&apos;s results the code sets up</source>
        <translation>Какой из результатов окна настраивает код</translation>
    </message>
    <message>
        <source>Copy the set-up code for the chosen PIC to the clipboard</source>
        <translation>Копировать код настройки для выбранного PIC в буфер обмена</translation>
    </message>
</context>
<context>
    <name>brevant::codebar::DeviceDialog</name>
    <message>
        <source>Device</source>
        <translation>Контроллер</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Контроллеры</translation>
    </message>
    <message>
        <source>No device matches “%1”; nearest: %2</source>
        <translation>Ни один контроллер не подходит под «%1»; ближайшие: %2</translation>
    </message>
</context>
<context>
    <name>brevant::comparator::ComparatorWindow</name>
    <message>
        <source>Comparator Vref</source>
        <translation>Vref компаратора</translation>
    </message>
    <message>
        <source>Vdd</source>
        <translation>Vdd</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Vref range</source>
        <translation>Диапазон Vref</translation>
    </message>
    <message>
        <source>Low  (CVRR=1)</source>
        <translation>Нижний  (CVRR=1)</translation>
    </message>
    <message>
        <source>High (CVRR=0)</source>
        <translation>Верхний (CVRR=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Vref (Volt)</source>
        <translation>Vref (В)</translation>
    </message>
    <message>
        <source>CVR&lt;3:0&gt;</source>
        <translation>CVR&lt;3:0&gt;</translation>
    </message>
    <message>
        <source>Invalid Vdd</source>
        <translation>Недопустимое Vdd</translation>
    </message>
    <message>
        <source>CVR = %1</source>
        <translation>CVR = %1</translation>
    </message>
    <message>
        <source>CVR step</source>
        <translation>Шаг CVR</translation>
    </message>
    <message>
        <source>The supply voltage Vdd in volts</source>
        <translation>Напряжение питания Vdd в вольтах</translation>
    </message>
    <message>
        <source>The low range, CVRR = 1 (VRCON bit 5): Vref = CVR / 24 × Vdd</source>
        <translation>Нижний диапазон, CVRR = 1 (бит 5 VRCON): Vref = CVR / 24 × Vdd</translation>
    </message>
    <message>
        <source>The high range, CVRR = 0 (VRCON bit 5): Vref = Vdd / 4 + CVR / 32 × Vdd</source>
        <translation>Верхний диапазон, CVRR = 0 (бит 5 VRCON): Vref = Vdd / 4 + CVR / 32 × Vdd</translation>
    </message>
    <message>
        <source>The span of the low range, CVR = 0 to 15: 0 to 15 / 24 × Vdd</source>
        <translation>Пределы нижнего диапазона, CVR = 0…15: от 0 до 15 / 24 × Vdd</translation>
    </message>
    <message>
        <source>The span of the high range, CVR = 0 to 15: Vdd / 4 to Vdd / 4 + 15 / 32 × Vdd</source>
        <translation>Пределы верхнего диапазона, CVR = 0…15: от Vdd / 4 до Vdd / 4 + 15 / 32 × Vdd</translation>
    </message>
    <message>
        <source>The CVR&lt;3:0&gt; bits of VRCON, 0 to 15</source>
        <translation>Биты CVR&lt;3:0&gt; регистра VRCON, от 0 до 15</translation>
    </message>
    <message>
        <source>The reference voltage each CVR&lt;3:0&gt; value gives in the chosen range</source>
        <translation>Опорное напряжение для каждого значения CVR&lt;3:0&gt; в выбранном диапазоне</translation>
    </message>
</context>
<context>
    <name>brevant::lcdchar::CustomCharacterWindow</name>
    <message>
        <source>LCD Custom character generator</source>
        <translation>Генератор своих символов ЖКИ</translation>
    </message>
    <message>
        <source>LCD text</source>
        <translation>Текст ЖКИ</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Перед</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>Инвертировать всё</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Character data</source>
        <translation>Данные символа</translation>
    </message>
    <message>
        <source>Description/comment</source>
        <translation>Описание/комментарий</translation>
    </message>
    <message>
        <source>Constant alias</source>
        <translation>Имя константы</translation>
    </message>
    <message>
        <source>Description of character %1</source>
        <translation>Описание символа %1</translation>
    </message>
    <message>
        <source>Constant alias of character %1</source>
        <translation>Имя константы символа %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Delete selected character</source>
        <translation>Удалить выбранный символ</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>Копировать результат в буфер обмена</translation>
    </message>
    <message>
        <source>Include LCD Defines</source>
        <translation>Включить DEFINE для ЖКИ</translation>
    </message>
    <message>
        <source>The eight characters</source>
        <translation>Восемь символов</translation>
    </message>
    <message>
        <source>Characters and load routine</source>
        <translation>Символы и процедура загрузки</translation>
    </message>
    <message>
        <source>Code to generate</source>
        <translation>Генерируемый код</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Имя константы</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Открыть &amp;недавние</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Import code from file...</source>
        <translation>&amp;Импорт кода из файла...</translation>
    </message>
    <message>
        <source>Restore &amp;last set</source>
        <translation>Восстановить &amp;последний набор</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Import code from &amp;clipboard</source>
        <translation>Импорт кода из &amp;буфера обмена</translation>
    </message>
    <message>
        <source>&amp;Character</source>
        <translation>&amp;Символ</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Сдвинуть &amp;вверх</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Сдвинуть в&amp;низ</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Сдвинуть в&amp;лево</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Сдвинуть в&amp;право</translation>
    </message>
    <message>
        <source>Mirror &amp;horizontally</source>
        <translation>Отразить по &amp;горизонтали</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Mirror &amp;vertically</source>
        <translation>Отразить по в&amp;ертикали</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>&amp;Copy character</source>
        <translation>&amp;Копировать символ</translation>
    </message>
    <message>
        <source>&amp;Paste character</source>
        <translation>Вст&amp;авить символ</translation>
    </message>
    <message>
        <source>Paste character</source>
        <translation>Вставить символ</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Не удаётся открыть «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: the file is larger than 1 MiB.</source>
        <translation>Не удаётся открыть «%1»: файл больше 1 MiB.</translation>
    </message>
    <message>
        <source>Open character set</source>
        <translation>Открыть набор символов</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>Restore last set</source>
        <translation>Восстановить последний набор</translation>
    </message>
    <message>
        <source>Import code</source>
        <translation>Импорт кода</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Source code (*.bas *.pbp *.inc *.c *.h *.ino *.asm *.txt);;All files (*)</source>
        <translation>Исходный код (*.bas *.pbp *.inc *.c *.h *.ino *.asm *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save character set</source>
        <translation>Сохранить набор символов</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Не удаётся сохранить «%1»: %2.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1.</source>
        <translation>Ничего не импортировано: %1.</translation>
    </message>
    <message>
        <source>There is no last set to restore.</source>
        <translation>Нет последнего набора для восстановления.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>Up to two characters shown on the LCD before the designed one</source>
        <translation>До двух символов, показанных на ЖКИ перед созданным</translation>
    </message>
    <message>
        <source>Up to two characters shown on the LCD after the designed one</source>
        <translation>До двух символов, показанных на ЖКИ после созданного</translation>
    </message>
    <message>
        <source>The lead text as the LCD shows it</source>
        <translation>Текст перед символом так, как его показывает ЖКИ</translation>
    </message>
    <message>
        <source>The follow text as the LCD shows it</source>
        <translation>Текст после символа так, как его показывает ЖКИ</translation>
    </message>
    <message>
        <source>Turn every pixel of the character over</source>
        <translation>Инвертировать все точки символа</translation>
    </message>
    <message>
        <source>Turn every pixel of the character off</source>
        <translation>Погасить все точки символа</translation>
    </message>
    <message>
        <source>Character %1 of the LCD&apos;s CGRAM: the designer draws into it</source>
        <translation>Символ %1 в CGRAM ЖКИ: редактор рисует в него</translation>
    </message>
    <message>
        <source>The eight row bytes of character %1, top row first, for CGRAM address %2</source>
        <translation>Восемь байтов строк символа %1, начиная с верхней, для адреса CGRAM %2</translation>
    </message>
    <message>
        <source>A comment for character %1 in the copied code</source>
        <translation>Комментарий к символу %1 в копируемом коде</translation>
    </message>
    <message>
        <source>The name of a constant for code %1 in the copied code</source>
        <translation>Имя константы для кода %1 в копируемом коде</translation>
    </message>
    <message>
        <source>Clear the selected character</source>
        <translation>Очистить выбранный символ</translation>
    </message>
    <message>
        <source>Clear all eight characters</source>
        <translation>Очистить все восемь символов</translation>
    </message>
    <message>
        <source>Copy the characters as PIC BASIC PRO code to the clipboard</source>
        <translation>Копировать символы в буфер обмена кодом PIC BASIC PRO</translation>
    </message>
    <message>
        <source>The copied code begins with the LCD DEFINE lines of the settings</source>
        <translation>Копируемый код начинается со строк DEFINE для ЖКИ из настроек</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file.</source>
        <translation>Не удаётся открыть «%1»: это не обычный файл.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n character(s) into slot(s) %1</source>
        <translation>
            <numerusform>Импортирован %n символ в позицию %1</numerusform>
            <numerusform>Импортировано %n символа в позиции %1</numerusform>
            <numerusform>Импортировано %n символов в позиции %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The last set was not saved when the designer closed.</source>
        <translation>Последний набор не был сохранён при закрытии редактора.</translation>
    </message>
    <message>
        <source>Close this bar</source>
        <translation>Закрыть эту панель</translation>
    </message>
    <message>
        <source>Open the set the designer kept when it closed</source>
        <translation>Открыть набор, сохранённый редактором при закрытии</translation>
    </message>
</context>
<context>
    <name>brevant::lcdchar::LcdSettingsGroup</name>
    <message>
        <source>LCD settings</source>
        <translation>Настройки ЖКИ</translation>
    </message>
    <message>
        <source>LCD data</source>
        <translation>Данные ЖКИ</translation>
    </message>
    <message>
        <source>LCD register select</source>
        <translation>Выбор регистра ЖКИ</translation>
    </message>
    <message>
        <source>LCD enable</source>
        <translation>Строб ЖКИ (E)</translation>
    </message>
    <message>
        <source>LCD read/write</source>
        <translation>Чтение/запись ЖКИ</translation>
    </message>
    <message>
        <source>%1 port</source>
        <translation>%1: порт</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1: бит</translation>
    </message>
    <message>
        <source>LCD data bus size in bits</source>
        <translation>Ширина шины данных ЖКИ в битах</translation>
    </message>
    <message>
        <source>Number of lines on the LCD</source>
        <translation>Число строк ЖКИ</translation>
    </message>
    <message>
        <source>Command delay in microseconds</source>
        <translation>Задержка команды в микросекундах</translation>
    </message>
    <message>
        <source>Data delay in microseconds</source>
        <translation>Задержка данных в микросекундах</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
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
        <translation>Порт</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>бит</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>бит</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Command (uSec)</source>
        <translation>Команда (мкс)</translation>
    </message>
    <message>
        <source>Data (uSec)</source>
        <translation>Данные (мкс)</translation>
    </message>
    <message>
        <source>The port of the %1 line</source>
        <translation>Порт линии «%1»</translation>
    </message>
    <message>
        <source>The bit of that port the %1 line is on</source>
        <translation>Бит порта, к которому подключена линия «%1»</translation>
    </message>
    <message>
        <source>The lowest bit of the data lines: 0 for bits 0 to 3, 4 for bits 4 to 7</source>
        <translation>Младший бит линий данных: 0 для битов 0–3, 4 для битов 4–7</translation>
    </message>
    <message>
        <source>The LCD data bus size in bits: 4 or 8</source>
        <translation>Разрядность шины данных ЖКИ: 4 или 8 бит</translation>
    </message>
    <message>
        <source>The number of lines on the LCD</source>
        <translation>Число строк ЖКИ</translation>
    </message>
    <message>
        <source>The delay after a command to the LCD, in microseconds</source>
        <translation>Задержка после команды ЖКИ, в микросекундах</translation>
    </message>
    <message>
        <source>The delay after a character written to the LCD, in microseconds</source>
        <translation>Задержка после записи символа в ЖКИ, в микросекундах</translation>
    </message>
</context>
<context>
    <name>brevant::lcdchar::PixelGrid</name>
    <message>
        <source>Character grid: arrow keys move, Space toggles</source>
        <translation>Сетка символа: стрелки перемещают, пробел переключает</translation>
    </message>
    <message>
        <source>Pixel row %1, column %2</source>
        <translation>Пиксель: строка %1, столбец %2</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл</translation>
    </message>
</context>
<context>
    <name>brevant::period::PeriodTimerWindow</name>
    <message>
        <source>Period timer</source>
        <translation>Таймер периода</translation>
    </message>
    <message>
        <source>OSC (MHz)</source>
        <translation>Генератор (МГц)</translation>
    </message>
    <message>
        <source>Period/Frequency</source>
        <translation>Период/частота</translation>
    </message>
    <message>
        <source>uSec</source>
        <translation>мкс</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>кГц</translation>
    </message>
    <message>
        <source>Cycles :</source>
        <translation>Циклы :</translation>
    </message>
    <message>
        <source>Code for</source>
        <translation>Код для</translation>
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
        <translation>Возможный вариант</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Предделитель</translation>
    </message>
    <message>
        <source>PR2</source>
        <translation>PR2</translation>
    </message>
    <message>
        <source>Postscaler</source>
        <translation>Постделитель</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Расч.</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Ошибка %</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>точно</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Лучший вариант</translation>
    </message>
    <message>
        <source>Prescaler :</source>
        <translation>Предделитель :</translation>
    </message>
    <message>
        <source>PR2 :</source>
        <translation>PR2 :</translation>
    </message>
    <message>
        <source>Postscaler :</source>
        <translation>Постделитель :</translation>
    </message>
    <message>
        <source>Calc :</source>
        <translation>Расч. :</translation>
    </message>
    <message>
        <source>Error % :</source>
        <translation>Ошибка % :</translation>
    </message>
    <message>
        <source>The wanted interrupt period or frequency, in the unit chosen below</source>
        <translation>Нужный период или частота прерываний в единице, выбранной ниже</translation>
    </message>
    <message>
        <source>The unit of the wanted period or frequency</source>
        <translation>Единица нужного периода или частоты</translation>
    </message>
    <message>
        <source>The wanted period in instruction cycles: period × Fosc / 4</source>
        <translation>Нужный период в машинных циклах: период × Fosc / 4</translation>
    </message>
    <message>
        <source>Which Timer2-type timer the copied code sets up</source>
        <translation>Какой таймер типа Timer2 настраивает копируемый код</translation>
    </message>
    <message>
        <source>Every prescaler and postscaler with the PR2 nearest the wanted period: period = 4 / Fosc × prescaler × (PR2 + 1) × postscaler; the smallest error first</source>
        <translation>Каждый предделитель и постделитель с PR2, ближайшим к нужному периоду: период = 4 / Fosc × предделитель × (PR2 + 1) × постделитель; сначала наименьшая ошибка</translation>
    </message>
    <message>
        <source>The Timer2 prescaler (T2CKPS) of the best line</source>
        <translation>Предделитель Timer2 (T2CKPS) лучшей строки</translation>
    </message>
    <message>
        <source>The period register PR2 of the best line: TMR2 counts 0 .. PR2</source>
        <translation>Регистр периода PR2 лучшей строки: TMR2 считает 0 .. PR2</translation>
    </message>
    <message>
        <source>The postscaler (T2OUTPS) of the best line: matches per interrupt</source>
        <translation>Постделитель (T2OUTPS) лучшей строки: совпадений на прерывание</translation>
    </message>
    <message>
        <source>The period or frequency the best line gives</source>
        <translation>Период или частота, которые даёт лучшая строка</translation>
    </message>
    <message>
        <source>The error of the best line in %: (calc − wanted) / wanted × 100, of the period</source>
        <translation>Ошибка лучшей строки в %: (расч. − нужное) / нужное × 100, по периоду</translation>
    </message>
    <message>
        <source>1:%1 × PR2 %2 × 1:%3</source>
        <translation>1:%1 × PR2 %2 × 1:%3</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>No line to set up</source>
        <translation>Нет строки для настройки</translation>
    </message>
</context>
<context>
    <name>brevant::pwm::PwmWindow</name>
    <message>
        <source>PWM Calc</source>
        <translation>Расчёт ШИМ</translation>
    </message>
    <message>
        <source>OSC (MHz)</source>
        <translation>Генератор (МГц)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>кГц</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Мин. :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Макс. :</translation>
    </message>
    <message>
        <source>Duty cycle (%)</source>
        <translation>Коэфф. заполнения (%)</translation>
    </message>
    <message>
        <source>Calc. freq.</source>
        <translation>Расч. частота</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Предделитель</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Max Duty val.</source>
        <translation>Макс. заполнение</translation>
    </message>
    <message>
        <source>Duty step (%)</source>
        <translation>Шаг заполнения (%)</translation>
    </message>
    <message>
        <source>PR2</source>
        <translation>PR2</translation>
    </message>
    <message>
        <source>Duty register</source>
        <translation>Регистр заполнения</translation>
    </message>
    <message>
        <source>Calc. duty</source>
        <translation>Расч. заполнение</translation>
    </message>
    <message>
        <source>Possible match</source>
        <translation>Возможный вариант</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Prescaler 1:%1</source>
        <translation>Предделитель 1:%1</translation>
    </message>
    <message>
        <source>Prescaler line</source>
        <translation>Строка предделителя</translation>
    </message>
    <message>
        <source>No prescaler line to set up</source>
        <translation>Нет строки предделителя для настройки</translation>
    </message>
    <message>
        <source>The wanted PWM frequency, in Hz or KHz as chosen beside</source>
        <translation>Нужная частота ШИМ в Гц или кГц, как выбрано рядом</translation>
    </message>
    <message>
        <source>The unit of the wanted and the calculated frequencies</source>
        <translation>Единица нужной и расчётных частот</translation>
    </message>
    <message>
        <source>The lowest PWM frequency: Fosc / (4 × largest prescaler × 256), with PR2 = 255</source>
        <translation>Наименьшая частота ШИМ: Fosc / (4 × наибольший предделитель × 256), при PR2 = 255</translation>
    </message>
    <message>
        <source>The highest PWM frequency: Fosc / (4 × 2), with PR2 = 1 and prescaler 1:1</source>
        <translation>Наибольшая частота ШИМ: Fosc / (4 × 2), при PR2 = 1 и предделителе 1:1</translation>
    </message>
    <message>
        <source>The wanted duty cycle in %</source>
        <translation>Нужный коэффициент заполнения в %</translation>
    </message>
    <message>
        <source>Moves the duty cycle by one percent</source>
        <translation>Меняет коэффициент заполнения на один процент</translation>
    </message>
    <message>
        <source>The PWM frequency each prescaler gives: Fosc / (4 × prescaler × (PR2 + 1))</source>
        <translation>Частота ШИМ для каждого предделителя: Fosc / (4 × предделитель × (PR2 + 1))</translation>
    </message>
    <message>
        <source>Each Timer2 prescaler (T2CKPS) that reaches the frequency</source>
        <translation>Каждый предделитель Timer2 (T2CKPS), дающий эту частоту</translation>
    </message>
    <message>
        <source>The duty resolution in bits: log2(4 × (PR2 + 1))</source>
        <translation>Разрешение коэффициента заполнения в битах: log2(4 × (PR2 + 1))</translation>
    </message>
    <message>
        <source>The duty register value of a full period: 4 × (PR2 + 1)</source>
        <translation>Значение регистра заполнения для полного периода: 4 × (PR2 + 1)</translation>
    </message>
    <message>
        <source>One duty step: 100 / (4 × (PR2 + 1)) %</source>
        <translation>Один шаг коэффициента заполнения: 100 / (4 × (PR2 + 1)) %</translation>
    </message>
    <message>
        <source>The Timer2 prescaler (T2CKPS) of each match</source>
        <translation>Предделитель Timer2 (T2CKPS) каждого варианта</translation>
    </message>
    <message>
        <source>PR2 = Fosc / (4 × prescaler × frequency) − 1, rounded</source>
        <translation>PR2 = Fosc / (4 × предделитель × частота) − 1, с округлением</translation>
    </message>
    <message>
        <source>The 10-bit duty register CCPRxL:CCPxCON&lt;5:4&gt; = duty % × 4 × (PR2 + 1) / 100</source>
        <translation>10-битный регистр заполнения CCPRxL:CCPxCON&lt;5:4&gt; = коэфф. заполнения % × 4 × (PR2 + 1) / 100</translation>
    </message>
    <message>
        <source>The duty cycle the duty register gives: register / (4 × (PR2 + 1)) × 100</source>
        <translation>Коэффициент заполнения, который даёт регистр: регистр / (4 × (PR2 + 1)) × 100</translation>
    </message>
</context>
<context>
    <name>brevant::serial</name>
    <message>
        <source>OSC (MHz)</source>
        <translation>Генератор (МГц)</translation>
    </message>
    <message>
        <source>SPBRG</source>
        <translation>SPBRG</translation>
    </message>
    <message>
        <source>Calc baud</source>
        <translation>Расч. скорость</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Ошибка %</translation>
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
        <translation>Ошибка % :</translation>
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
        <translation>Копировать настройки регистров в буфер обмена</translation>
    </message>
    <message>
        <source>Copy PBP DEFINEs to clipboard</source>
        <translation>Копировать PBP DEFINE в буфер обмена</translation>
    </message>
    <message>
        <source>Copy the best match&apos;s register settings (RCSTA, TXSTA, SPBRG) to the clipboard</source>
        <translation>Копировать настройки регистров лучшего варианта (RCSTA, TXSTA, SPBRG) в буфер обмена</translation>
    </message>
    <message>
        <source>Copy the best match as PIC BASIC PRO DEFINE lines to the clipboard</source>
        <translation>Копировать лучший вариант в буфер обмена строками DEFINE для PIC BASIC PRO</translation>
    </message>
</context>
<context>
    <name>brevant::serial::BaudRateGroup</name>
    <message>
        <source>Baudrate</source>
        <translation>Скорость (бод)</translation>
    </message>
    <message>
        <source>KBaud</source>
        <translation>кбод</translation>
    </message>
    <message>
        <source>Common baudrate</source>
        <translation>Стандартная скорость</translation>
    </message>
    <message>
        <source>The wanted baud rate, in baud or, with KBaud, in kilobaud</source>
        <translation>Нужная скорость в бодах или, с кбод, в килободах</translation>
    </message>
    <message>
        <source>The baud rates are in kilobaud</source>
        <translation>Скорости заданы в килободах</translation>
    </message>
    <message>
        <source>A common baud rate, typed into the baud rate field when chosen</source>
        <translation>Распространённая скорость; при выборе вписывается в поле скорости</translation>
    </message>
</context>
<context>
    <name>brevant::serial::EusartWindow</name>
    <message>
        <source>EUSART Calc</source>
        <translation>Расчёт EUSART</translation>
    </message>
    <message>
        <source>Results BRG16=0</source>
        <translation>Результаты BRG16=0</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Лучший вариант</translation>
    </message>
    <message>
        <source>Calc baud :</source>
        <translation>Расч. скорость :</translation>
    </message>
    <message>
        <source>Results BRG16=1</source>
        <translation>Результаты BRG16=1</translation>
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
        <translation>Расч. скорость</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Ошибка %</translation>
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
        <translation>Ошибка % :</translation>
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
        <translation>Итоговый лучший вариант</translation>
    </message>
    <message>
        <source>BRG16 :</source>
        <translation>BRG16 :</translation>
    </message>
    <message>
        <source>BRG16 location</source>
        <translation>Где находится BRG16</translation>
    </message>
    <message>
        <source>No baud rate setting to set up</source>
        <translation>Нет скорости для настройки</translation>
    </message>
    <message>
        <source>Results BRG16=1: not on %1</source>
        <translation>Результаты BRG16=1: нет в %1</translation>
    </message>
    <message>
        <source>SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0</source>
        <translation>SPBRG, младший байт SPBRGH:SPBRG = Fosc / (16 × baud) − 1 при BRG16 = 1, BRGH = 0</translation>
    </message>
    <message>
        <source>SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (16 × baud) − 1 with BRG16 = 1, BRGH = 0</source>
        <translation>SPBRGH, старший байт SPBRGH:SPBRG = Fosc / (16 × baud) − 1 при BRG16 = 1, BRGH = 0</translation>
    </message>
    <message>
        <source>SPBRG, the low byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1</source>
        <translation>SPBRG, младший байт SPBRGH:SPBRG = Fosc / (4 × baud) − 1 при BRG16 = 1, BRGH = 1</translation>
    </message>
    <message>
        <source>SPBRGH, the high byte of SPBRGH:SPBRG = Fosc / (4 × baud) − 1 with BRG16 = 1, BRGH = 1</source>
        <translation>SPBRGH, старший байт SPBRGH:SPBRG = Fosc / (4 × baud) − 1 при BRG16 = 1, BRGH = 1</translation>
    </message>
    <message>
        <source>The baud rate with BRG16 = 1, BRGH = 0: Fosc / (16 × (SPBRGH:SPBRG + 1))</source>
        <translation>Скорость при BRG16 = 1, BRGH = 0: Fosc / (16 × (SPBRGH:SPBRG + 1))</translation>
    </message>
    <message>
        <source>The baud rate with BRG16 = 1, BRGH = 1: Fosc / (4 × (SPBRGH:SPBRG + 1))</source>
        <translation>Скорость при BRG16 = 1, BRGH = 1: Fosc / (4 × (SPBRGH:SPBRG + 1))</translation>
    </message>
    <message>
        <source>The error with BRG16 = 1, BRGH = 0: (calc baud − baud) / baud</source>
        <translation>Ошибка при BRG16 = 1, BRGH = 0: (расчётная скорость − скорость) / скорость</translation>
    </message>
    <message>
        <source>The error with BRG16 = 1, BRGH = 1: (calc baud − baud) / baud</source>
        <translation>Ошибка при BRG16 = 1, BRGH = 1: (расчётная скорость − скорость) / скорость</translation>
    </message>
    <message>
        <source>The error of the best match with BRG16 = 1</source>
        <translation>Ошибка лучшего варианта при BRG16 = 1</translation>
    </message>
    <message>
        <source>The baud rate the best match with BRG16 = 1 gives</source>
        <translation>Скорость, которую даёт лучший вариант при BRG16 = 1</translation>
    </message>
    <message>
        <source>The value for SPBRG of the best match with BRG16 = 1</source>
        <translation>Значение SPBRG лучшего варианта при BRG16 = 1</translation>
    </message>
    <message>
        <source>The value for SPBRGH of the best match with BRG16 = 1</source>
        <translation>Значение SPBRGH лучшего варианта при BRG16 = 1</translation>
    </message>
    <message>
        <source>The value for BRGH of the best match with BRG16 = 1</source>
        <translation>Значение BRGH лучшего варианта при BRG16 = 1</translation>
    </message>
    <message>
        <source>The error of the final best match, of BRG16 = 0 and BRG16 = 1 the one with the smaller error</source>
        <translation>Ошибка итогового лучшего варианта: из BRG16 = 0 и BRG16 = 1 тот, у которого ошибка меньше</translation>
    </message>
    <message>
        <source>The baud rate the final best match gives</source>
        <translation>Скорость, которую даёт итоговый лучший вариант</translation>
    </message>
    <message>
        <source>The value for SPBRG of the final best match</source>
        <translation>Значение SPBRG итогового лучшего варианта</translation>
    </message>
    <message>
        <source>The value for SPBRGH of the final best match</source>
        <translation>Значение SPBRGH итогового лучшего варианта</translation>
    </message>
    <message>
        <source>The value for BRGH (TXSTA bit 2) of the final best match</source>
        <translation>Значение BRGH (бит 2 TXSTA) итогового лучшего варианта</translation>
    </message>
    <message>
        <source>The value for BRG16 of the final best match</source>
        <translation>Значение BRG16 итогового лучшего варианта</translation>
    </message>
    <message>
        <source>The register bit that holds BRG16 in the copied code: BAUDCON.3, BAUDCTL.3 or one typed</source>
        <translation>Бит регистра с BRG16 в копируемом коде: BAUDCON.3, BAUDCTL.3 или введённый</translation>
    </message>
</context>
<context>
    <name>brevant::serial::SerinSerout2Window</name>
    <message>
        <source>Serin2, Serout2 Calc</source>
        <translation>Расчёт Serin2, Serout2</translation>
    </message>
    <message>
        <source>Driven</source>
        <translation>Двухтактный</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открытый сток</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Прямой</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Инверсный</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Режим :</translation>
    </message>
    <message>
        <source>Copy the additional PBP DEFINE to clipboard</source>
        <translation>Копировать дополнительный PBP DEFINE в буфер обмена</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>режим</translation>
    </message>
    <message>
        <source>SERIN2/SEROUT2 runs in software: no registers to set up</source>
        <translation>SERIN2/SEROUT2 работает программно: регистры настраивать не нужно</translation>
    </message>
    <message>
        <source>The pin drives both levels (mode bit 15 clear)</source>
        <translation>Двухтактный выход: вывод задаёт оба уровня (бит 15 режима сброшен)</translation>
    </message>
    <message>
        <source>Open drain: the pin drives one level only (mode bit 15 set)</source>
        <translation>Открытый сток: вывод задаёт только один уровень (бит 15 режима установлен)</translation>
    </message>
    <message>
        <source>True levels, as a MAX232 needs (mode bit 14 clear)</source>
        <translation>Прямые уровни, как нужно MAX232 (бит 14 режима сброшен)</translation>
    </message>
    <message>
        <source>Inverted levels, for a direct RS-232 connection (mode bit 14 set)</source>
        <translation>Инверсные уровни для прямого подключения к RS-232 (бит 14 режима установлен)</translation>
    </message>
    <message>
        <source>Odd parity (mode bit 13 set, with the odd-parity DEFINE)</source>
        <translation>Нечётный контроль чётности (бит 13 режима установлен, с DEFINE для нечётного контроля)</translation>
    </message>
    <message>
        <source>No parity (mode bit 13 clear)</source>
        <translation>Без контроля чётности (бит 13 режима сброшен)</translation>
    </message>
    <message>
        <source>Even parity (mode bit 13 set)</source>
        <translation>Чётный контроль чётности (бит 13 режима установлен)</translation>
    </message>
    <message>
        <source>Copy the DEFINE that odd parity needs to the clipboard</source>
        <translation>Копировать DEFINE, нужный для нечётного контроля чётности, в буфер обмена</translation>
    </message>
    <message>
        <source>The mode number: 1000000 / baud − 20, + 8192 for parity, + 16384 inverted, + 32768 open</source>
        <translation>Номер режима: 1000000 / скорость − 20, + 8192 с чётностью, + 16384 инверсный, + 32768 открытый сток</translation>
    </message>
</context>
<context>
    <name>brevant::serial::UsartWindow</name>
    <message>
        <source>USART Calc</source>
        <translation>Расчёт USART</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Лучший вариант</translation>
    </message>
    <message>
        <source>Calc Baud :</source>
        <translation>Расч. скорость :</translation>
    </message>
</context>
<context>
    <name>brevant::shell</name>
    <message>
        <source>No program on this computer could open this address:</source>
        <translation>Ни одна программа на этом компьютере не смогла открыть этот адрес:</translation>
    </message>
    <message>
        <source>As now maximum allowed is %1 MHz</source>
        <translation>Сейчас допускается не более %1 МГц</translation>
    </message>
    <message>
        <source>Oscillator speed to high</source>
        <translation>Слишком высокая частота генератора</translation>
    </message>
    <message>
        <source>The oscillator frequency Fosc in MHz</source>
        <translation>Частота генератора Fosc в МГц</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n lines</source>
        <translation>
            <numerusform>Скопирована %n строка</numerusform>
            <numerusform>Скопировано %n строки</numerusform>
            <numerusform>Скопировано %n строк</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brevant::shell::AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>%1, WIP Version %2</source>
        <translation>%1, рабочая версия %2</translation>
    </message>
    <message>
        <source>We want to hear your suggestions and comments to
improve this software.

Together, let&apos;s make it better!</source>
        <translation>Мы хотим услышать ваши предложения и замечания,
чтобы улучшить эту программу.

Давайте сделаем её лучше вместе!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Talvik. Free software under the MIT licence.</source>
        <translation>© 2026 Talvik. Свободная программа под лицензией MIT.</translation>
    </message>
    <message>
        <source>Warning: This software have been tested on most
popular PIC model.  If you discover any problem,
please contact us.</source>
        <translation>Внимание: программа проверена на самых
распространённых моделях PIC. Если вы найдёте
ошибку, пожалуйста, напишите нам.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Закрыть это окно</translation>
    </message>
</context>
<context>
    <name>brevant::shell::Messages</name>
    <message>
        <source>%1 has no %2</source>
        <translation>У %1 нет %2</translation>
    </message>
    <message>
        <source>%1 lacks %2</source>
        <translation>У %1 нет %2</translation>
    </message>
    <message>
        <source>%1 has no 16-bit Timer0</source>
        <translation>У %1 нет 16-битного Timer0</translation>
    </message>
    <message>
        <source>not available with Timer1 (prescaler up to 1:8)</source>
        <translation>недоступно с Timer1 (предделитель не более 1:8)</translation>
    </message>
    <message>
        <source>no prescaler 1:%1</source>
        <translation>нет предделителя 1:%1</translation>
    </message>
    <message>
        <source>%1 is not a Timer2-type timer (2, 4 or 6)</source>
        <translation>%1 — не таймер типа Timer2 (2, 4 или 6)</translation>
    </message>
    <message>
        <source>1:%1 is not a %2 prescaler of %3</source>
        <translation>1:%1 — не предделитель %2 у %3</translation>
    </message>
    <message>
        <source>1:%1 is not a postscaler (1:1 .. 1:16)</source>
        <translation>1:%1 — не постделитель (1:1 .. 1:16)</translation>
    </message>
    <message>
        <source>%1 = %2 does not fit 8 bits</source>
        <translation>%1 = %2 не помещается в 8 бит</translation>
    </message>
    <message>
        <source>BRG16 is not on %1</source>
        <translation>У %1 нет BRG16</translation>
    </message>
    <message>
        <source>No character is drawn</source>
        <translation>Не нарисовано ни одного символа</translation>
    </message>
    <message>
        <source>%1: its %2 has no low range of 16 steps</source>
        <translation>%1: у %2 нет нижнего диапазона из 16 шагов</translation>
    </message>
    <message>
        <source>%1 runs at up to %2 MHz</source>
        <translation>%1 работает на частоте не выше %2 МГц</translation>
    </message>
    <message>
        <source>CCP1 PWM</source>
        <translation>ШИМ CCP1</translation>
    </message>
    <message>
        <source>A/D converter with ADCS clock bits</source>
        <translation>АЦП с битами тактирования ADCS</translation>
    </message>
    <message>
        <source>comparator voltage reference</source>
        <translation>источника опорного напряжения компаратора</translation>
    </message>
    <message>
        <source>DAC</source>
        <translation>ЦАП</translation>
    </message>
    <message>
        <source>32-step CVRCON</source>
        <translation>CVRCON на 32 шага</translation>
    </message>
    <message>
        <source>8-bit DAC</source>
        <translation>8-битного ЦАП</translation>
    </message>
</context>
<context>
    <name>brevant::timer::TimerHelperWindow</name>
    <message>
        <source>Timer helper</source>
        <translation>Подбор таймера</translation>
    </message>
    <message>
        <source>OSC(MHz)</source>
        <translation>Генератор (МГц)</translation>
    </message>
    <message>
        <source>Reload (instr. cycle)</source>
        <translation>Перезапись (инстр. циклы)</translation>
    </message>
    <message>
        <source>Interrupt/Frequency</source>
        <translation>Прерывание/частота</translation>
    </message>
    <message>
        <source>uSec</source>
        <translation>мкс</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>кГц</translation>
    </message>
    <message>
        <source>8 Bit timer results</source>
        <translation>Результаты 8-битного таймера</translation>
    </message>
    <message>
        <source>16 Bit timer results</source>
        <translation>Результаты 16-битного таймера</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Предзагрузка</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Предделитель</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Расч.</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Ошибка %</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Лучший вариант</translation>
    </message>
    <message>
        <source>Preload :</source>
        <translation>Предзагрузка :</translation>
    </message>
    <message>
        <source>Prescaler :</source>
        <translation>Предделитель :</translation>
    </message>
    <message>
        <source>Error % :</source>
        <translation>Ошибка % :</translation>
    </message>
    <message>
        <source>8-bit best match</source>
        <translation>Лучший вариант, 8 бит</translation>
    </message>
    <message>
        <source>16-bit best match</source>
        <translation>Лучший вариант, 16 бит</translation>
    </message>
    <message>
        <source>No 8-bit match to set up</source>
        <translation>Нет 8-битного варианта для настройки</translation>
    </message>
    <message>
        <source>No 16-bit match to set up</source>
        <translation>Нет 16-битного варианта для настройки</translation>
    </message>
    <message>
        <source>The instruction cycles the interrupt routine spends before it reloads the timer</source>
        <translation>Командные циклы, которые обработчик прерывания тратит до перезаписи таймера</translation>
    </message>
    <message>
        <source>Moves the reload cycles by one</source>
        <translation>Меняет число циклов перезаписи на единицу</translation>
    </message>
    <message>
        <source>The wanted interrupt interval or frequency, in the unit chosen below</source>
        <translation>Нужный интервал или частота прерываний в единице, выбранной ниже</translation>
    </message>
    <message>
        <source>The unit of the wanted interval or frequency</source>
        <translation>Единица нужного интервала или частоты</translation>
    </message>
    <message>
        <source>The preload of each prescaler that comes close: the value written to %1</source>
        <translation>Предзагрузка для каждого подходящего предделителя: значение, записываемое в %1</translation>
    </message>
    <message>
        <source>The prescaler of each match</source>
        <translation>Предделитель каждого варианта</translation>
    </message>
    <message>
        <source>The interval each match gives: 4 / Fosc × prescaler × (overflow − preload) + reload cycles</source>
        <translation>Интервал каждого варианта: 4 / Fosc × предделитель × (переполнение − предзагрузка) + циклы перезаписи</translation>
    </message>
    <message>
        <source>The error of each match: |wanted − calc| / calc × 100</source>
        <translation>Ошибка каждого варианта: |нужное − расчётное| / расчётное × 100</translation>
    </message>
    <message>
        <source>The preload of the match with the smallest error: the value written to %1</source>
        <translation>Предзагрузка варианта с наименьшей ошибкой: значение, записываемое в %1</translation>
    </message>
    <message>
        <source>The prescaler of the match with the smallest error</source>
        <translation>Предделитель варианта с наименьшей ошибкой</translation>
    </message>
    <message>
        <source>The smallest error in %: |wanted − calc| / calc × 100</source>
        <translation>Наименьшая ошибка в %: |нужное − расчётное| / расчётное × 100</translation>
    </message>
</context>
<context>
    <name>brevant::timer::TimerWindow</name>
    <message>
        <source>OSC(MHz)</source>
        <translation>Генератор (МГц)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>8 Bits</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>16 Bits</source>
        <translation>16 бит</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Предделитель</translation>
    </message>
    <message>
        <source>Pre-Load (decimal)</source>
        <translation>Предзагрузка (десятичная)</translation>
    </message>
    <message>
        <source>Re-load (instr cycle)</source>
        <translation>Перезапись (инстр. циклы)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Fosc :</source>
        <translation>Fosc :</translation>
    </message>
    <message>
        <source>Ticks :</source>
        <translation>Такты :</translation>
    </message>
    <message>
        <source>Interrupt each :</source>
        <translation>Прерывание каждые :</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <translation>Частота :</translation>
    </message>
    <message>
        <source>Timer calc</source>
        <translation>Расчёт таймера</translation>
    </message>
    <message>
        <source>An 8-bit timer (TMR0): it overflows after 256 counts</source>
        <translation>8-битный таймер (TMR0): переполняется через 256 отсчётов</translation>
    </message>
    <message>
        <source>A 16-bit timer (TMR1): it overflows after 65536 counts</source>
        <translation>16-битный таймер (TMR1): переполняется через 65536 отсчётов</translation>
    </message>
    <message>
        <source>The prescaler: the timer counts once every that many instruction cycles</source>
        <translation>Предделитель: таймер считает один раз за столько командных циклов</translation>
    </message>
    <message>
        <source>The value written to TMR0 or TMR1 after each overflow; the timer counts up from it</source>
        <translation>Значение, записываемое в TMR0 или TMR1 после каждого переполнения; таймер считает от него</translation>
    </message>
    <message>
        <source>Moves the preload by one</source>
        <translation>Меняет предзагрузку на единицу</translation>
    </message>
    <message>
        <source>The instruction cycles the interrupt routine spends before it reloads the timer</source>
        <translation>Командные циклы, которые обработчик прерывания тратит до перезаписи таймера</translation>
    </message>
    <message>
        <source>Moves the reload cycles by one</source>
        <translation>Меняет число циклов перезаписи на единицу</translation>
    </message>
    <message>
        <source>The instruction clock Fosc/4, which the timer counts</source>
        <translation>Тактовая частота команд Fosc/4, которую считает таймер</translation>
    </message>
    <message>
        <source>One instruction cycle: 4 / Fosc</source>
        <translation>Один командный цикл: 4 / Fosc</translation>
    </message>
    <message>
        <source>The interrupt interval: 4 / Fosc × prescaler × (256 or 65536 − preload) + reload cycles × 4 / Fosc</source>
        <translation>Интервал прерываний: 4 / Fosc × предделитель × (256 или 65536 − предзагрузка) + циклы перезаписи × 4 / Fosc</translation>
    </message>
    <message>
        <source>The interrupt frequency: 1 / interval</source>
        <translation>Частота прерываний: 1 / интервал</translation>
    </message>
</context>
</TS>
