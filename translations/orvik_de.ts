<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About window.</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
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
        <translation>Website:</translation>
    </message>
    <message>
        <source>Developed By :</source>
        <translation>Entwickelt von:</translation>
    </message>
    <message>
        <source>Carries out one task after a countdown: shows a message or starts a program of your choice when the time is up.</source>
        <translation>Führt nach einem Countdown eine Aufgabe aus: zeigt eine Nachricht an oder startet ein Programm Ihrer Wahl.</translation>
    </message>
    <message>
        <source>Version %1  (%2)</source>
        <extracomment>%1 is the version number, %2 the release date (&quot;11 June 2014&quot;).</extracomment>
        <translation>Version %1  (%2)</translation>
    </message>
    <message>
        <source>Warning: this program is provided as is &amp;&amp; without warranty of any kind. Use it at your own risk.</source>
        <extracomment>Shown as written: &quot;&amp;&amp;&quot; is not an access key here.</extracomment>
        <translation>Warnung: Dieses Programm wird ohne Mängelgewähr und ohne jegliche Garantie bereitgestellt. Die Nutzung erfolgt auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as Qt names locales (de, pt_BR...): the month&apos;s name in the release date is written in it.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The release date&apos;s format as QDate::toString reads it: d the day, MMMM the month&apos;s name, yyyy the year.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>AuthorCard</name>
    <message>
        <source>Website :</source>
        <translation>Website:</translation>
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
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Mobile # :</source>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title of the author&apos;s contact card, opened from the About window.</extracomment>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>BatchInterpreter</name>
    <message>
        <source>&quot;%1&quot; cannot be started: its path holds characters that the command interpreter cannot read (%2), and it has no short name without them.</source>
        <translation>„%1“ kann nicht gestartet werden: Sein Pfad enthält Zeichen, die der Befehlsinterpreter nicht lesen kann (%2), und er hat keinen Kurznamen ohne sie.</translation>
    </message>
</context>
<context>
    <name>BatchLauncher</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>Der Ordner „%1“ für AppFile.bat kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>Der Ordner „%1“ für AppFile.bat kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it is a link, not a folder</source>
        <translation>er ist eine Verknüpfung, kein Ordner</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>other users can write to it</source>
        <translation>andere Benutzer können hineinschreiben</translation>
    </message>
    <message>
        <source>AppFile.bat is not written into &quot;%1&quot;: %2.</source>
        <translation>AppFile.bat wird nicht in „%1“ geschrieben: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat.</source>
        <translation>Der Ordner „%1“ für AppFile.bat kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write AppFile.bat: the program folder &quot;%1&quot; is not this user&apos;s alone to write, and this user has no folder of their own.</source>
        <translation>AppFile.bat kann nicht geschrieben werden: In den Programmordner „%1“ darf nicht nur dieser Benutzer schreiben, und dieser Benutzer hat keinen eigenen Ordner.</translation>
    </message>
    <message>
        <source>Cannot start the batch runner: %1</source>
        <translation>Das Batch-Hilfsprogramm kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The program path is too long: it takes %1 bytes, and a program path can take at most %2 bytes.</source>
        <translation>Der Programmpfad ist zu lang: Er belegt %1 Bytes, ein Programmpfad darf höchstens %2 Bytes belegen.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the program path holds a line break, and the batch file holds one line</source>
        <translation>„%1“ kann nicht gestartet werden: Der Programmpfad enthält einen Zeilenumbruch, die Batch-Datei aber nur eine Zeile</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the batch runner ended before it started the program</source>
        <translation>„%1“ kann nicht gestartet werden: Das Batch-Hilfsprogramm wurde beendet, bevor es das Programm gestartet hat</translation>
    </message>
    <message>
        <source>No such file in the program folder or on PATH</source>
        <extracomment>Why a program typed without a folder could not be started.</extracomment>
        <translation>Keine solche Datei im Programmordner oder im PATH</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a program could not be started: the path names a device, a pipe or the like.</extracomment>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>its line is longer than 32 KiB</source>
        <extracomment>Why AppFile.bat could not be read: its one line is too long. KiB: kibibytes.</extracomment>
        <translation>seine Zeile ist länger als 32 KiB</translation>
    </message>
    <message>
        <source>its line holds a NUL byte</source>
        <extracomment>Why AppFile.bat could not be read: its line holds a zero byte.</extracomment>
        <translation>seine Zeile enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>its line is not one quoted path</source>
        <extracomment>Why AppFile.bat could not be read: its line is not one path in double quotes.</extracomment>
        <translation>seine Zeile ist nicht ein Pfad in Anführungszeichen</translation>
    </message>
    <message>
        <source>cannot determine the program folder: %1</source>
        <translation>der Programmordner lässt sich nicht bestimmen: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file, %2 why it could not be read.</extracomment>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no program to open documents was found (xdg-open: %2)</source>
        <extracomment>%1 is a document; no program to open it with was found. %2 is the system&apos;s reason.</extracomment>
        <translation>„%1“ kann nicht geöffnet werden: Es wurde kein Programm zum Öffnen von Dokumenten gefunden (xdg-open: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no program</source>
        <extracomment>%1 is AppFile.bat, whose line is empty.</extracomment>
        <translation>„%1“ nennt kein Programm</translation>
    </message>
    <message>
        <source>The command interpreter does not recognise it as a program</source>
        <extracomment>Why a program could not be started: cmd.exe does not take the file for one.</extracomment>
        <translation>Der Befehlsinterpreter erkennt es nicht als Programm</translation>
    </message>
    <message>
        <source>The command interpreter could not start it</source>
        <extracomment>Why a program could not be started: cmd.exe failed without saying why.</extracomment>
        <translation>Der Befehlsinterpreter konnte es nicht starten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a message or starts a program after a countdown.</source>
        <translation>Zeigt nach einem Countdown eine Nachricht an oder startet ein Programm.</translation>
    </message>
    <message>
        <source>Runs on the Qt platform plugin &lt;name&gt;: xcb (X11) or wayland. Without it the program runs as an X client whenever an X display is at hand.</source>
        <extracomment>Help of the -platform option; keep &lt;name&gt;, xcb, X11 and wayland as they are.</extracomment>
        <translation>Läuft mit dem Qt-Plattform-Plugin &lt;name&gt;: xcb (X11) oder wayland. Ohne diese Option läuft das Programm als X-Client, sobald eine X-Anzeige verfügbar ist.</translation>
    </message>
    <message>
        <source>The language follows the desktop&apos;s; to start it in another one, set LANGUAGE: LANGUAGE=de %1</source>
        <translation>Die Sprache folgt der Arbeitsumgebung; um es in einer anderen zu starten, setzen Sie LANGUAGE: LANGUAGE=de %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time Remaining for Task %1</source>
        <extracomment>The line under the window while a task counts down; %1 is the time left, as 00:04:59.</extracomment>
        <translation>Verbleibende Zeit bis zur Aufgabe: %1</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: another process has locked it</source>
        <translation>„%1“ kann nicht geschrieben werden: Ein anderer Prozess hat die Datei gesperrt</translation>
    </message>
    <message>
        <source>it keeps being replaced while it is opened</source>
        <translation>es wird beim Öffnen immer wieder ersetzt</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <extracomment>Why a file is refused: its name is a link to somewhere else.</extracomment>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file is refused: its name is a folder.</extracomment>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <extracomment>Why a file is refused: another user owns it.</extracomment>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it has other hard links, and writing it would change them too</source>
        <extracomment>Why a file is refused for writing: the same file has other names as well.</extracomment>
        <translation>sie hat weitere harte Links, die das Schreiben mit ändern würde</translation>
    </message>
</context>
<context>
    <name>LinkLabels</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About</source>
        <extracomment>Menu title; its access key may be the same as a caption&apos;s in the window (the caption wins).</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>About &amp;Orvik Task Scheduler</source>
        <extracomment>Menu item that opens the About window; the program&apos;s name stays as it is.</extracomment>
        <translation>Über &amp;Orvik Task Scheduler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button that starts the countdown; about 9 characters fit. Access keys (&amp;) are unique among the main window&apos;s captions.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>OK&apos;s caption while a task counts down; about 9 characters fit.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>Spoken name of a period field&apos;s up-down arrows; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 Pfeile</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>Spoken name of a period field&apos;s up arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 aufwärts</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>Spoken name of a period field&apos;s down arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 abwärts</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Title of the frame around the hours, minutes and seconds fields.</extracomment>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>&amp;SS:</source>
        <extracomment>Label in front of the seconds field: two or three letters and a colon.</extracomment>
        <translation>Se&amp;k:</translation>
    </message>
    <message>
        <source>&amp;MM:</source>
        <extracomment>Label in front of the minutes field: two or three letters and a colon.</extracomment>
        <translation>&amp;Min:</translation>
    </message>
    <message>
        <source>&amp;HH:</source>
        <extracomment>Label in front of the hours field: two or three letters and a colon.</extracomment>
        <translation>&amp;Std:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; about 9 characters fit.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Choose Action</source>
        <extracomment>Title of the frame with the two actions to choose from.</extracomment>
        <translation>Aktion wählen</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <extracomment>Button that opens the file dialog to pick the program; about 9 characters fit.</extracomment>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Display a Message</source>
        <translation>&amp;Nachricht anzeigen</translation>
    </message>
    <message>
        <source>S&amp;tart a Program</source>
        <translation>Programm sta&amp;rten</translation>
    </message>
    <message>
        <source>Mess&amp;age Text :</source>
        <extracomment>Label left of the message text field; about 14 characters fit.</extracomment>
        <translation>Te&amp;xt:</translation>
    </message>
    <message>
        <source>M&amp;essage Title :</source>
        <extracomment>Label left of the message title field; about 14 characters fit.</extracomment>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Program :</source>
        <extracomment>Label left of the program path field; about 10 characters fit.</extracomment>
        <translation>&amp;Programm:</translation>
    </message>
    <message>
        <source>Time Remaining For Task </source>
        <translation>Verbleibende Zeit bis zur Aufgabe: </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error</source>
        <extracomment>Title of the box that reports why a program could not be started or picked.</extracomment>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ProcessStarter</name>
    <message>
        <source>Cannot start &quot;%1&quot;: handing on descriptors is not done on Windows.</source>
        <translation>„%1“ kann nicht gestartet werden: Das Weitergeben von Dateideskriptoren gibt es unter Windows nicht.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>ProgramBrowse</name>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File type filters of the dialog that picks the program; keep the patterns in brackets.</extracomment>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Ausführbare Dateien (*.exe)</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <extracomment>Title of the file dialog that picks the program to start.</extracomment>
        <translation>Programm auswählen</translation>
    </message>
</context>
<context>
    <name>ProgramPath</name>
    <message>
        <source>The program path is too long: it has %1 characters, and the command interpreter starts a program by a path of at most %2 characters.</source>
        <translation>Der Programmpfad ist zu lang: Er hat %1 Zeichen, und der Befehlsinterpreter startet ein Programm nur über einen Pfad mit höchstens %2 Zeichen.</translation>
    </message>
</context>
<context>
    <name>SysInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text when the System Info button finds no system information tool.</extracomment>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Kein solches Gerät und keine solche Adresse</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Argumentliste zu lang</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Format der ausführbaren Datei ungültig</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Speicher kann nicht zugewiesen werden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Ordner</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Programmdatei wird benutzt</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem nur lesbar</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Festplattenkontingent überschritten</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veraltetes Dateihandle</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Are you sure you want to cancel the task?</source>
        <extracomment>Asked on Cancel, Exit or closing the window while a task counts down; answered Yes or No.</extracomment>
        <translation>Möchten Sie die Aufgabe wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Title of the box that asks whether to cancel the task.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
