<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About window.</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;systemu...</translation>
    </message>
    <message>
        <source>Twitter :</source>
        <translation>Twitter:</translation>
    </message>
    <message>
        <source>Facebook :</source>
        <translation>Facebook:</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Developed By :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Carries out one task after a countdown: shows a message or starts a program of your choice when the time is up.</source>
        <translation>Wykonuje jedno zadanie po odliczeniu czasu: gdy czas minie, wyświetla komunikat lub uruchamia wybrany program.</translation>
    </message>
    <message>
        <source>Version %1  (%2)</source>
        <extracomment>%1 is the version number, %2 the release date (&quot;11 June 2014&quot;).</extracomment>
        <translation>Wersja %1  (%2)</translation>
    </message>
    <message>
        <source>Warning: this program is provided as is &amp;&amp; without warranty of any kind. Use it at your own risk.</source>
        <extracomment>Shown as written: &quot;&amp;&amp;&quot; is not an access key here.</extracomment>
        <translation>Ostrzeżenie: ten program jest dostarczany w stanie, w jakim jest, bez jakiejkolwiek gwarancji. Używasz go na własne ryzyko.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as Qt names locales (de, pt_BR...): the month&apos;s name in the release date is written in it.</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The release date&apos;s format as QDate::toString reads it: d the day, MMMM the month&apos;s name, yyyy the year.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>AuthorCard</name>
    <message>
        <source>Website :</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Twitter :</source>
        <translation>Twitter:</translation>
    </message>
    <message>
        <source>Facebook :</source>
        <translation>Facebook:</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Mobile # :</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title of the author&apos;s contact card, opened from the About window.</extracomment>
        <translation>O autorze</translation>
    </message>
</context>
<context>
    <name>BatchInterpreter</name>
    <message>
        <source>&quot;%1&quot; cannot be started: its path holds characters that the command interpreter cannot read (%2), and it has no short name without them.</source>
        <translation>Nie można uruchomić „%1”: jego ścieżka zawiera znaki, których interpreter poleceń nie potrafi odczytać (%2), a nie ma on krótkiej nazwy bez nich.</translation>
    </message>
</context>
<context>
    <name>BatchLauncher</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>Nie można utworzyć folderu „%1” dla pliku AppFile.bat: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>Nie można użyć folderu „%1” dla pliku AppFile.bat: %2</translation>
    </message>
    <message>
        <source>it is a link, not a folder</source>
        <translation>jest to dowiązanie, a nie folder</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>nie jest to folder</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>other users can write to it</source>
        <translation>inni użytkownicy mogą w nim zapisywać</translation>
    </message>
    <message>
        <source>AppFile.bat is not written into &quot;%1&quot;: %2.</source>
        <translation>Plik AppFile.bat nie jest zapisywany w „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat.</source>
        <translation>Nie można utworzyć folderu „%1” dla pliku AppFile.bat.</translation>
    </message>
    <message>
        <source>Cannot write AppFile.bat: the program folder &quot;%1&quot; is not this user&apos;s alone to write, and this user has no folder of their own.</source>
        <translation>Nie można zapisać pliku AppFile.bat: w folderze programu „%1” może zapisywać nie tylko ten użytkownik, a ten użytkownik nie ma własnego folderu.</translation>
    </message>
    <message>
        <source>Cannot start the batch runner: %1</source>
        <translation>Nie można uruchomić programu wykonującego pliki wsadowe: %1</translation>
    </message>
    <message>
        <source>The program path is too long: it takes %1 bytes, and a program path can take at most %2 bytes.</source>
        <translation>Ścieżka programu jest za długa: zajmuje %1 bajtów, a ścieżka programu może zajmować najwyżej %2 bajtów.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the program path holds a line break, and the batch file holds one line</source>
        <translation>Nie można uruchomić „%1”: ścieżka programu zawiera znak końca wiersza, a plik wsadowy ma tylko jeden wiersz</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the batch runner ended before it started the program</source>
        <translation>Nie można uruchomić „%1”: program wykonujący pliki wsadowe zakończył działanie przed uruchomieniem programu</translation>
    </message>
    <message>
        <source>No such file in the program folder or on PATH</source>
        <extracomment>Why a program typed without a folder could not be started.</extracomment>
        <translation>Brak takiego pliku w folderze programu ani w PATH</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a program could not be started: the path names a device, a pipe or the like.</extracomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>its line is longer than 32 KiB</source>
        <extracomment>Why AppFile.bat could not be read: its one line is too long. KiB: kibibytes.</extracomment>
        <translation>jego wiersz jest dłuższy niż 32 KiB</translation>
    </message>
    <message>
        <source>its line holds a NUL byte</source>
        <extracomment>Why AppFile.bat could not be read: its line holds a zero byte.</extracomment>
        <translation>jego wiersz zawiera bajt NUL</translation>
    </message>
    <message>
        <source>its line is not one quoted path</source>
        <extracomment>Why AppFile.bat could not be read: its line is not one path in double quotes.</extracomment>
        <translation>jego wiersz nie jest jedną ścieżką w cudzysłowie</translation>
    </message>
    <message>
        <source>cannot determine the program folder: %1</source>
        <translation>nie można ustalić folderu programu: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file, %2 why it could not be read.</extracomment>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no program to open documents was found (xdg-open: %2)</source>
        <extracomment>%1 is a document; no program to open it with was found. %2 is the system&apos;s reason.</extracomment>
        <translation>Nie można otworzyć „%1”: nie znaleziono programu do otwierania dokumentów (xdg-open: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no program</source>
        <extracomment>%1 is AppFile.bat, whose line is empty.</extracomment>
        <translation>„%1” nie wskazuje żadnego programu</translation>
    </message>
    <message>
        <source>The command interpreter does not recognise it as a program</source>
        <extracomment>Why a program could not be started: cmd.exe does not take the file for one.</extracomment>
        <translation>Interpreter poleceń nie rozpoznaje go jako programu</translation>
    </message>
    <message>
        <source>The command interpreter could not start it</source>
        <extracomment>Why a program could not be started: cmd.exe failed without saying why.</extracomment>
        <translation>Interpreter poleceń nie mógł go uruchomić</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a message or starts a program after a countdown.</source>
        <translation>Wyświetla komunikat lub uruchamia program po odliczeniu czasu.</translation>
    </message>
    <message>
        <source>Runs on the Qt platform plugin &lt;name&gt;: xcb (X11) or wayland. Without it the program runs as an X client whenever an X display is at hand.</source>
        <extracomment>Help of the -platform option; keep &lt;name&gt;, xcb, X11 and wayland as they are.</extracomment>
        <translation>Działa z wtyczką platformy Qt &lt;name&gt;: xcb (X11) lub wayland. Bez tej opcji program działa jako klient X zawsze, gdy dostępny jest ekran X.</translation>
    </message>
    <message>
        <source>The language follows the desktop&apos;s; to start it in another one, set LANGUAGE: LANGUAGE=de %1</source>
        <translation>Język jest zgodny z językiem pulpitu; aby uruchomić program w innym, ustaw LANGUAGE: LANGUAGE=de %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time Remaining for Task %1</source>
        <extracomment>The line under the window while a task counts down; %1 is the time left, as 00:04:59.</extracomment>
        <translation>Czas pozostały do zadania: %1</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: another process has locked it</source>
        <translation>Nie można zapisać „%1”: inny proces go zablokował</translation>
    </message>
    <message>
        <source>it keeps being replaced while it is opened</source>
        <translation>jest ciągle zastępowany podczas otwierania</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <extracomment>Why a file is refused: its name is a link to somewhere else.</extracomment>
        <translation>to jest dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file is refused: its name is a folder.</extracomment>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <extracomment>Why a file is refused: another user owns it.</extracomment>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>it has other hard links, and writing it would change them too</source>
        <extracomment>Why a file is refused for writing: the same file has other names as well.</extracomment>
        <translation>ma inne dowiązania twarde, które zapis również by zmienił</translation>
    </message>
</context>
<context>
    <name>LinkLabels</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About</source>
        <extracomment>Menu title; its access key may be the same as a caption&apos;s in the window (the caption wins).</extracomment>
        <translation>&amp;Informacje</translation>
    </message>
    <message>
        <source>About &amp;Orvik Task Scheduler</source>
        <extracomment>Menu item that opens the About window; the program&apos;s name stays as it is.</extracomment>
        <translation>&amp;O programie Orvik Task Scheduler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button that starts the countdown; about 9 characters fit. Access keys (&amp;) are unique among the main window&apos;s captions.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>OK&apos;s caption while a task counts down; about 9 characters fit.</extracomment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>Spoken name of a period field&apos;s up-down arrows; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>strzałki %1</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>Spoken name of a period field&apos;s up arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 w górę</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>Spoken name of a period field&apos;s down arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 w dół</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Title of the frame around the hours, minutes and seconds fields.</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>&amp;SS:</source>
        <extracomment>Label in front of the seconds field: two or three letters and a colon.</extracomment>
        <translation>&amp;SS:</translation>
    </message>
    <message>
        <source>&amp;MM:</source>
        <extracomment>Label in front of the minutes field: two or three letters and a colon.</extracomment>
        <translation>&amp;MM:</translation>
    </message>
    <message>
        <source>&amp;HH:</source>
        <extracomment>Label in front of the hours field: two or three letters and a colon.</extracomment>
        <translation>&amp;GG:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; about 9 characters fit.</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Choose Action</source>
        <extracomment>Title of the frame with the two actions to choose from.</extracomment>
        <translation>Wybierz akcję</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <extracomment>Button that opens the file dialog to pick the program; about 9 characters fit.</extracomment>
        <translation>P&amp;rzeglądaj...</translation>
    </message>
    <message>
        <source>&amp;Display a Message</source>
        <translation>&amp;Wyświetl komunikat</translation>
    </message>
    <message>
        <source>S&amp;tart a Program</source>
        <translation>&amp;Uruchom program</translation>
    </message>
    <message>
        <source>Mess&amp;age Text :</source>
        <extracomment>Label left of the message text field; about 14 characters fit.</extracomment>
        <translation>Tr&amp;eść:</translation>
    </message>
    <message>
        <source>M&amp;essage Title :</source>
        <extracomment>Label left of the message title field; about 14 characters fit.</extracomment>
        <translation>&amp;Tytuł:</translation>
    </message>
    <message>
        <source>&amp;Program :</source>
        <extracomment>Label left of the program path field; about 10 characters fit.</extracomment>
        <translation>&amp;Program:</translation>
    </message>
    <message>
        <source>Time Remaining For Task </source>
        <translation>Czas pozostały do zadania: </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error</source>
        <extracomment>Title of the box that reports why a program could not be started or picked.</extracomment>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>ProcessStarter</name>
    <message>
        <source>Cannot start &quot;%1&quot;: handing on descriptors is not done on Windows.</source>
        <translation>Nie można uruchomić „%1”: w systemie Windows nie przekazuje się deskryptorów.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2</source>
        <translation>Nie można uruchomić „%1”: %2</translation>
    </message>
</context>
<context>
    <name>ProgramBrowse</name>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File type filters of the dialog that picks the program; keep the patterns in brackets.</extracomment>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Pliki wykonywalne (*.exe)</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <extracomment>Title of the file dialog that picks the program to start.</extracomment>
        <translation>Wybierz program</translation>
    </message>
</context>
<context>
    <name>ProgramPath</name>
    <message>
        <source>The program path is too long: it has %1 characters, and the command interpreter starts a program by a path of at most %2 characters.</source>
        <translation>Ścieżka programu jest za długa: ma %1 znaków, a interpreter poleceń uruchamia program ze ścieżki o długości najwyżej %2 znaków.</translation>
    </message>
</context>
<context>
    <name>SysInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text when the System Info button finds no system information tool.</extracomment>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Nie ma takiego urządzenia ani adresu</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Lista argumentów jest za długa</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Nieprawidłowy format pliku wykonywalnego</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Zasób chwilowo niedostępny</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nie można przydzielić pamięci</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Urządzenie lub zasób zajęty</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>To nie jest folder</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>To jest folder</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zbyt wiele otwartych plików w systemie</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Plik wykonywalny jest zajęty</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczono przydział dyskowy</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Nieaktualny uchwyt pliku</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Are you sure you want to cancel the task?</source>
        <extracomment>Asked on Cancel, Exit or closing the window while a task counts down; answered Yes or No.</extracomment>
        <translation>Czy na pewno anulować zadanie?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Title of the box that asks whether to cancel the task.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
