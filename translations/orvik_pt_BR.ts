<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <extracomment>Window title of the About window.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;sistema...</translation>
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
        <translation>Site:</translation>
    </message>
    <message>
        <source>Developed By :</source>
        <translation>Desenvolvido por:</translation>
    </message>
    <message>
        <source>Carries out one task after a countdown: shows a message or starts a program of your choice when the time is up.</source>
        <translation>Executa uma tarefa após uma contagem regressiva: exibe uma mensagem ou inicia o programa que você escolher quando o tempo acaba.</translation>
    </message>
    <message>
        <source>Version %1  (%2)</source>
        <extracomment>%1 is the version number, %2 the release date (&quot;11 June 2014&quot;).</extracomment>
        <translation>Versão %1  (%2)</translation>
    </message>
    <message>
        <source>Warning: this program is provided as is &amp;&amp; without warranty of any kind. Use it at your own risk.</source>
        <extracomment>Shown as written: &quot;&amp;&amp;&quot; is not an access key here.</extracomment>
        <translation>Aviso: este programa é fornecido no estado em que se encontra, sem garantia de qualquer tipo. Use-o por sua conta e risco.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as Qt names locales (de, pt_BR...): the month&apos;s name in the release date is written in it.</extracomment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The release date&apos;s format as QDate::toString reads it: d the day, MMMM the month&apos;s name, yyyy the year.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>AuthorCard</name>
    <message>
        <source>Website :</source>
        <translation>Site:</translation>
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
        <translation>Celular:</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Window title of the author&apos;s contact card, opened from the About window.</extracomment>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>BatchInterpreter</name>
    <message>
        <source>&quot;%1&quot; cannot be started: its path holds characters that the command interpreter cannot read (%2), and it has no short name without them.</source>
        <translation>Não é possível iniciar “%1”: o caminho contém caracteres que o interpretador de comandos não consegue ler (%2), e ele não tem um nome curto sem eles.</translation>
    </message>
</context>
<context>
    <name>BatchLauncher</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>Não é possível criar a pasta &quot;%1&quot; para o AppFile.bat: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder &quot;%1&quot; for AppFile.bat: %2</source>
        <translation>Não é possível usar a pasta &quot;%1&quot; para o AppFile.bat: %2</translation>
    </message>
    <message>
        <source>it is a link, not a folder</source>
        <translation>ela é um link, não uma pasta</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ela não é uma pasta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ela pertence a outro usuário</translation>
    </message>
    <message>
        <source>other users can write to it</source>
        <translation>outros usuários podem gravar nela</translation>
    </message>
    <message>
        <source>AppFile.bat is not written into &quot;%1&quot;: %2.</source>
        <translation>O AppFile.bat não é gravado em &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for AppFile.bat.</source>
        <translation>Não é possível criar a pasta &quot;%1&quot; para o AppFile.bat.</translation>
    </message>
    <message>
        <source>Cannot write AppFile.bat: the program folder &quot;%1&quot; is not this user&apos;s alone to write, and this user has no folder of their own.</source>
        <translation>Não é possível gravar o AppFile.bat: a pasta do programa &quot;%1&quot; não pode ser gravada somente por este usuário, e este usuário não tem uma pasta própria.</translation>
    </message>
    <message>
        <source>Cannot start the batch runner: %1</source>
        <translation>Não é possível iniciar o executor de arquivos em lote: %1</translation>
    </message>
    <message>
        <source>The program path is too long: it takes %1 bytes, and a program path can take at most %2 bytes.</source>
        <translation>O caminho do programa é longo demais: ele ocupa %1 bytes, e um caminho de programa pode ocupar no máximo %2 bytes.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the program path holds a line break, and the batch file holds one line</source>
        <translation>Não é possível iniciar &quot;%1&quot;: o caminho do programa contém uma quebra de linha, e o arquivo em lote tem uma só linha</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: the batch runner ended before it started the program</source>
        <translation>Não é possível iniciar &quot;%1&quot;: o executor de arquivos em lote terminou antes de iniciar o programa</translation>
    </message>
    <message>
        <source>No such file in the program folder or on PATH</source>
        <extracomment>Why a program typed without a folder could not be started.</extracomment>
        <translation>Não há arquivo com esse nome na pasta do programa nem no PATH</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a program could not be started: the path names a device, a pipe or the like.</extracomment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>its line is longer than 32 KiB</source>
        <extracomment>Why AppFile.bat could not be read: its one line is too long. KiB: kibibytes.</extracomment>
        <translation>sua linha tem mais de 32 KiB</translation>
    </message>
    <message>
        <source>its line holds a NUL byte</source>
        <extracomment>Why AppFile.bat could not be read: its line holds a zero byte.</extracomment>
        <translation>sua linha contém um byte NUL</translation>
    </message>
    <message>
        <source>its line is not one quoted path</source>
        <extracomment>Why AppFile.bat could not be read: its line is not one path in double quotes.</extracomment>
        <translation>sua linha não é um único caminho entre aspas</translation>
    </message>
    <message>
        <source>cannot determine the program folder: %1</source>
        <translation>não é possível determinar a pasta do programa: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file, %2 why it could not be read.</extracomment>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: no program to open documents was found (xdg-open: %2)</source>
        <extracomment>%1 is a document; no program to open it with was found. %2 is the system&apos;s reason.</extracomment>
        <translation>Não é possível abrir &quot;%1&quot;: nenhum programa para abrir documentos foi encontrado (xdg-open: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no program</source>
        <extracomment>%1 is AppFile.bat, whose line is empty.</extracomment>
        <translation>&quot;%1&quot; não indica nenhum programa</translation>
    </message>
    <message>
        <source>The command interpreter does not recognise it as a program</source>
        <extracomment>Why a program could not be started: cmd.exe does not take the file for one.</extracomment>
        <translation>O interpretador de comandos não o reconhece como programa</translation>
    </message>
    <message>
        <source>The command interpreter could not start it</source>
        <extracomment>Why a program could not be started: cmd.exe failed without saying why.</extracomment>
        <translation>O interpretador de comandos não conseguiu iniciá-lo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a message or starts a program after a countdown.</source>
        <translation>Exibe uma mensagem ou inicia um programa após uma contagem regressiva.</translation>
    </message>
    <message>
        <source>Runs on the Qt platform plugin &lt;name&gt;: xcb (X11) or wayland. Without it the program runs as an X client whenever an X display is at hand.</source>
        <extracomment>Help of the -platform option; keep &lt;name&gt;, xcb, X11 and wayland as they are.</extracomment>
        <translation>Executa com o plugin de plataforma do Qt &lt;name&gt;: xcb (X11) ou wayland. Sem esta opção, o programa é executado como cliente X sempre que houver uma tela X disponível.</translation>
    </message>
    <message>
        <source>The language follows the desktop&apos;s; to start it in another one, set LANGUAGE: LANGUAGE=de %1</source>
        <translation>O idioma segue o da área de trabalho; para iniciá-lo em outro, defina LANGUAGE: LANGUAGE=de %1</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time Remaining for Task %1</source>
        <extracomment>The line under the window while a task counts down; %1 is the time left, as 00:04:59.</extracomment>
        <translation>Tempo restante para a tarefa: %1</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: another process has locked it</source>
        <translation>Não é possível gravar &quot;%1&quot;: outro processo o bloqueou</translation>
    </message>
    <message>
        <source>it keeps being replaced while it is opened</source>
        <translation>ele é substituído repetidamente enquanto é aberto</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <extracomment>Why a file is refused: its name is a link to somewhere else.</extracomment>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file is refused: its name is a folder.</extracomment>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <extracomment>Why a file is refused: another user owns it.</extracomment>
        <translation>ele pertence a outro usuário</translation>
    </message>
    <message>
        <source>it has other hard links, and writing it would change them too</source>
        <extracomment>Why a file is refused for writing: the same file has other names as well.</extracomment>
        <translation>ele tem outros links físicos, que também mudariam ao gravá-lo</translation>
    </message>
</context>
<context>
    <name>LinkLabels</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About</source>
        <extracomment>Menu title; its access key may be the same as a caption&apos;s in the window (the caption wins).</extracomment>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>About &amp;Orvik Task Scheduler</source>
        <extracomment>Menu item that opens the About window; the program&apos;s name stays as it is.</extracomment>
        <translation>Sobre o &amp;Orvik Task Scheduler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button that starts the countdown; about 9 characters fit. Access keys (&amp;) are unique among the main window&apos;s captions.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>OK&apos;s caption while a task counts down; about 9 characters fit.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>Spoken name of a period field&apos;s up-down arrows; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>setas de %1</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>Spoken name of a period field&apos;s up arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 para cima</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>Spoken name of a period field&apos;s down arrow; %1 is the field&apos;s label, as &quot;HH:&quot;.</extracomment>
        <translation>%1 para baixo</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>Title of the frame around the hours, minutes and seconds fields.</extracomment>
        <translation>Período</translation>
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
        <translation>&amp;HH:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button that ends the program; about 9 characters fit.</extracomment>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Choose Action</source>
        <extracomment>Title of the frame with the two actions to choose from.</extracomment>
        <translation>Escolha a ação</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <extracomment>Button that opens the file dialog to pick the program; about 9 characters fit.</extracomment>
        <translation>P&amp;rocurar...</translation>
    </message>
    <message>
        <source>&amp;Display a Message</source>
        <translation>&amp;Exibir uma mensagem</translation>
    </message>
    <message>
        <source>S&amp;tart a Program</source>
        <translation>I&amp;niciar um programa</translation>
    </message>
    <message>
        <source>Mess&amp;age Text :</source>
        <extracomment>Label left of the message text field; about 14 characters fit.</extracomment>
        <translation>Te&amp;xto:</translation>
    </message>
    <message>
        <source>M&amp;essage Title :</source>
        <extracomment>Label left of the message title field; about 14 characters fit.</extracomment>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Program :</source>
        <extracomment>Label left of the program path field; about 10 characters fit.</extracomment>
        <translation>&amp;Programa:</translation>
    </message>
    <message>
        <source>Time Remaining For Task </source>
        <translation>Tempo restante para a tarefa: </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error</source>
        <extracomment>Title of the box that reports why a program could not be started or picked.</extracomment>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>ProcessStarter</name>
    <message>
        <source>Cannot start &quot;%1&quot;: handing on descriptors is not done on Windows.</source>
        <translation>Não é possível iniciar &quot;%1&quot;: a passagem de descritores não é feita no Windows.</translation>
    </message>
    <message>
        <source>Cannot start &quot;%1&quot;: %2</source>
        <translation>Não é possível iniciar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ProgramBrowse</name>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File type filters of the dialog that picks the program; keep the patterns in brackets.</extracomment>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Arquivos executáveis (*.exe)</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <extracomment>Title of the file dialog that picks the program to start.</extracomment>
        <translation>Selecionar um programa</translation>
    </message>
</context>
<context>
    <name>ProgramPath</name>
    <message>
        <source>The program path is too long: it has %1 characters, and the command interpreter starts a program by a path of at most %2 characters.</source>
        <translation>O caminho do programa é longo demais: tem %1 caracteres, e o interpretador de comandos inicia um programa por um caminho de no máximo %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>SysInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message box text when the System Info button finds no system information tool.</extracomment>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou pasta não encontrado</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Dispositivo ou endereço não encontrado</translation>
    </message>
    <message>
        <source>Argument list too long</source>
        <translation>Lista de argumentos muito longa</translation>
    </message>
    <message>
        <source>Exec format error</source>
        <translation>Formato de executável inválido</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso temporariamente indisponível</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Não é possível alocar memória</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo ou recurso ocupado</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Arquivos abertos demais no sistema</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Arquivo de texto ocupado</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Identificador de arquivo obsoleto</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Are you sure you want to cancel the task?</source>
        <extracomment>Asked on Cancel, Exit or closing the window while a task counts down; answered Yes or No.</extracomment>
        <translation>Tem certeza de que deseja cancelar a tarefa?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Title of the box that asks whether to cancel the task.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
