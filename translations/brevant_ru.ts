<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Генератор (MHz)</translation>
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
        <translation>Расчёт PWM</translation>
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
        <translation>Свои символы LCD</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Baud table</source>
        <translation>Таблица скоростей</translation>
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
        <translation>Генератор (MHz)</translation>
    </message>
    <message>
        <source>Double-click a row, or press Enter on it, to open its rate in the USART or EUSART window.</source>
        <translation>Двойной щелчок по строке или Enter на ней открывает её скорость в окне USART или EUSART.</translation>
    </message>
    <message>
        <source>Error up to 1 %: plain. &lt;span style=&quot;color:%1&quot;&gt;Above 1 % up to 2 %: amber.&lt;/span&gt; &lt;span style=&quot;color:%2&quot;&gt;Above 2 %: red.&lt;/span&gt; Receivers tolerate about 2 % in total, and the other end takes its share. Bold: the best mode of the rate; a dash: the rate is out of that mode&apos;s reach.</source>
        <translation>Ошибка до 1 %: обычным цветом. &lt;span style=&quot;color:%1&quot;&gt;Выше 1 % до 2 %: янтарным.&lt;/span&gt; &lt;span style=&quot;color:%2&quot;&gt;Выше 2 %: красным.&lt;/span&gt; Приёмники допускают в сумме около 2 %, и часть из них приходится на другую сторону. Жирным: лучший режим для скорости; прочерк: скорость недостижима в этом режиме.</translation>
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
        <translation>Volt</translation>
    </message>
    <message>
        <source>Vref range</source>
        <translation>Диапазон Vref</translation>
    </message>
    <message>
        <source>Low  (CVRR=1)</source>
        <translation>Низкий  (CVRR=1)</translation>
    </message>
    <message>
        <source>High (CVRR=0)</source>
        <translation>Высокий (CVRR=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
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
</context>
<context>
    <name>brevant::lcdchar::CustomCharacterWindow</name>
    <message>
        <source>LCD Custom character generator</source>
        <translation>Генератор своих символов LCD</translation>
    </message>
    <message>
        <source>LCD text</source>
        <translation>Текст LCD</translation>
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
        <source>Pixel row %1, column %2</source>
        <translation>Пиксель: строка %1, столбец %2</translation>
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
        <translation>Включить DEFINE для LCD</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл</translation>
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
        <source>Character grid: arrow keys move, Space toggles</source>
        <translation>Сетка символа: стрелки перемещают, пробел переключает</translation>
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
</context>
<context>
    <name>brevant::lcdchar::LcdSettingsGroup</name>
    <message>
        <source>LCD settings</source>
        <translation>Настройки LCD</translation>
    </message>
    <message>
        <source>LCD data</source>
        <translation>Данные LCD</translation>
    </message>
    <message>
        <source>LCD register select</source>
        <translation>Выбор регистра LCD</translation>
    </message>
    <message>
        <source>LCD enable</source>
        <translation>Разрешение LCD</translation>
    </message>
    <message>
        <source>LCD read/write</source>
        <translation>Чтение/запись LCD</translation>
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
        <translation>Ширина шины данных LCD в битах</translation>
    </message>
    <message>
        <source>Number of lines on the LCD</source>
        <translation>Число строк LCD</translation>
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
        <translation>Бит</translation>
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
        <translation>Команда (uSec)</translation>
    </message>
    <message>
        <source>Data (uSec)</source>
        <translation>Данные (uSec)</translation>
    </message>
</context>
<context>
    <name>brevant::pwm::PwmWindow</name>
    <message>
        <source>PWM Calc</source>
        <translation>Расчёт PWM</translation>
    </message>
    <message>
        <source>OSC (MHz)</source>
        <translation>Генератор (MHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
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
        <translation>Мин. :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Макс. :</translation>
    </message>
    <message>
        <source>Duty cycle (%)</source>
        <translation>Заполнение (%)</translation>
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
</context>
<context>
    <name>brevant::serial</name>
    <message>
        <source>OSC (MHz)</source>
        <translation>Генератор (MHz)</translation>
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
</context>
<context>
    <name>brevant::serial::BaudRateGroup</name>
    <message>
        <source>Baudrate</source>
        <translation>Скорость (бод)</translation>
    </message>
    <message>
        <source>KBaud</source>
        <translation>Кбод</translation>
    </message>
    <message>
        <source>Common baudrate</source>
        <translation>Стандартная скорость</translation>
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
</context>
<context>
    <name>brevant::serial::SerinSerout2Window</name>
    <message>
        <source>Serin2, Serout2 Calc</source>
        <translation>Расчёт Serin2, Serout2</translation>
    </message>
    <message>
        <source>Driven</source>
        <translation>Активный</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открытый</translation>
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
        <translation>Нечёт</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чёт</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Преобразование</translation>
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
        <translation>Сейчас допускается не более %1 MHz</translation>
    </message>
    <message>
        <source>Oscillator speed to high</source>
        <translation>Слишком высокая частота генератора</translation>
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
</context>
<context>
    <name>brevant::timer::TimerHelperWindow</name>
    <message>
        <source>Timer helper</source>
        <translation>Подбор таймера</translation>
    </message>
    <message>
        <source>OSC(MHz)</source>
        <translation>Генератор (MHz)</translation>
    </message>
    <message>
        <source>Reload (instr. cycle)</source>
        <translation>Перезагрузка (инстр. циклы)</translation>
    </message>
    <message>
        <source>Interrupt/Frequency</source>
        <translation>Прерывание/частота</translation>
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
</context>
<context>
    <name>brevant::timer::TimerWindow</name>
    <message>
        <source>OSC(MHz)</source>
        <translation>Генератор (MHz)</translation>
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
        <translation>Перезагрузка (инстр. циклы)</translation>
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
</context>
</TS>
