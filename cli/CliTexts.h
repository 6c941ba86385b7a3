#pragma once

// The command line's own texts, in Italian like the rest of the program. The index command's
// messages and what a build reports are not here: they are the core's (index/Messages.h,
// index/ReportTexts.h) and are printed as they stand.
#include "BrimselVersion.h"
#include "index/CommandLineTexts.h"

#include <string_view>

namespace brimsel::cli::texts {

constexpr std::string_view ProgramName = "brimsel-index";
constexpr std::string_view Version = "brimsel-index " BRIMSEL_VERSION;

constexpr std::string_view Help =
    "Uso: brimsel-index [--title TESTO] [--yes | --no] [--verbose] DIRECTORY...\n"
    "     brimsel-index --dry-run [--title TESTO] DIRECTORY...\n"
    "     brimsel-index --check [--title TESTO] [--verbose] DIRECTORY...\n"
    "     brimsel-index --list FILE\n"
    "\n"
    "Crea in ogni DIRECTORY il file ALBUMS.INF per Orvatune 2.x: un record per ogni\n"
    "cartella di album, con il numero delle sue sottocartelle CD1-CD4, in ordine di nome.\n"
    "Le DIRECTORY sono elaborate una dopo l'altra.\n"
    "\n"
    "Opzioni:\n"
    "  --title TESTO  titolo della compilation MP3 (al massimo 60 caratteri)\n"
    "  --yes          sostituisce senza chiedere un ALBUMS.INF esistente\n"
    "  --no           non sostituisce mai un ALBUMS.INF esistente\n"
    "  --dry-run      mostra l'indice che verrebbe scritto e cosa resta escluso,\n"
    "                 senza scrivere nulla e senza chiedere nulla\n"
    "  --check        confronta ogni ALBUMS.INF con quello che verrebbe scritto ora,\n"
    "                 senza scrivere nulla; senza --title il titolo resta quello del\n"
    "                 file, con --verbose mostra i record diversi\n"
    "  --verbose      dice sullo standard error cosa resta escluso e perché\n"
    "  --list FILE    mostra il contenuto di un file ALBUMS.INF\n"
    "  --help         mostra questo aiuto ed esce\n"
    "  --version      mostra la versione ed esce\n"
    "\n"
    "Senza --yes e --no la domanda viene posta sul terminale: s, sì o Invio per\n"
    "sostituire, n o no per mantenere; se l'ingresso non è un terminale, l'indice\n"
    "esistente viene mantenuto (e una riga lo dice).\n"
    "Con più DIRECTORY, sullo standard output e sullo standard error i messaggi di\n"
    "ciascuna seguono la riga \"Directory: DIRECTORY\".\n"
    "\n"
    "Stato di uscita:\n"
    "  0  ogni ALBUMS.INF è stato scritto\n"
    "  1  almeno una DIRECTORY si è chiusa con un messaggio di errore, o non è stato\n"
    "     possibile scrivere l'output\n"
    "  2  uso errato del comando\n"
    "  3  nessun errore, ma almeno un ALBUMS.INF esistente è stato mantenuto\n"
    "Con --dry-run: 0 se ogni ALBUMS.INF potrebbe essere scritto, 1 altrimenti.\n"
    "Con --check: 0 se ogni ALBUMS.INF è aggiornato, 1 altrimenti.\n";

// Usage errors; each follows "brimsel-index: ", and the help hint follows them. The window
// program says the first two alike.
constexpr std::string_view UnknownOption = commandline::UnknownOption;
constexpr std::string_view MissingValue = commandline::MissingValue;
constexpr std::string_view TitleTooLong = "il titolo supera i 60 caratteri";
constexpr std::string_view YesAndNo = "--yes e --no non possono essere usati insieme";
constexpr std::string_view NoDirectory = "manca la DIRECTORY";
constexpr std::string_view ListTakesOneFile = "--list vuole un solo FILE e nessun'altra opzione";
constexpr std::string_view DryRunAsksNothing = "--dry-run non chiede nulla: --yes e --no non servono";
constexpr std::string_view CheckChangesNothing =
    "--check non scrive e non chiede nulla: --yes, --no e --dry-run non servono";

// Start-up fails when the system cannot convert names to the index's code page.
constexpr std::string_view NoConversion = "impossibile convertire i nomi nella codifica di ALBUMS.INF: ";

// The answer prompt after the replace question, in the letters of the Italian answers:
// Enter alone takes the default, sì.
constexpr std::string_view AnswerPrompt = "[S/n] ";
// Before the prompt again, after an answer that is none of those accepted. The English y, yes
// are taken too, unsaid.
constexpr std::string_view AnswerHint = "Rispondere s o sì (o premere Invio) per sostituire, n o no per mantenere.";
// Follow the replace question on its line when --yes or --no answered it.
constexpr std::string_view AnsweredYes = " sì (--yes)";
constexpr std::string_view AnsweredNo = " no (--no)";
// After the replace question, where no terminal could answer it and no option did.
constexpr std::string_view KeptWithoutTerminal =
    "ALBUMS.INF esistente mantenuto perché l'ingresso non è un terminale: usare --yes per sostituirlo.";
// After the replace question, where the terminal's input ended before an answer (Ctrl+D).
constexpr std::string_view KeptAtEndOfInput =
    "ALBUMS.INF esistente mantenuto perché l'ingresso è finito senza una risposta.";

// Follows "brimsel-index: " when what the program printed could not be written.
constexpr std::string_view CannotWriteOutput = commandline::CannotWriteOutput;

// --list
constexpr std::string_view TitleLabel = "Titolo: ";
constexpr std::string_view NoTitle = "(nessuno)";
constexpr std::string_view CannotRead = ": impossibile leggere il file";
constexpr std::string_view NotAnIndex = ": non è un file ALBUMS.INF valido: ";

// Names the directory whose lines follow, where several are done in one run.
constexpr std::string_view DirectoryHeading = "Directory: ";

// --dry-run: the records as they would be stored, and what the write would do.
constexpr std::string_view SubstitutedMark = "  [caratteri sostituiti da \"?\": ";
constexpr std::string_view CutMark = "  [nome accorciato a 255 byte]";
constexpr std::string_view SameKeyMark = "  [stessa chiave di ordinamento di: ";
constexpr std::string_view WouldCreate = "Verrebbe creato: ";
constexpr std::string_view WouldReplace = "Verrebbe sostituito: ";
// Followed by the path and, between brackets, the rule by which the real build would end on
// "Impossibile creare il file ALBUMS.INF.".
constexpr std::string_view WouldNotWrite = "Non verrebbe scritto: ";
constexpr std::string_view ReadOnlyIndex = "ALBUMS.INF di sola lettura";
constexpr std::string_view IndexIsFolder = "ALBUMS.INF è una cartella";
constexpr std::string_view FolderNotWritable = "cartella non scrivibile";
constexpr std::string_view ReadOnlyFileSystem = "file system di sola lettura";
constexpr std::string_view NoFreeInode = "nessun inode libero";
constexpr std::string_view PathTooLong = "percorso troppo lungo";
constexpr std::string_view ProtectedIndex = "ALBUMS.INF immutabile o di sola aggiunta";
constexpr std::string_view AppendOnlyFolder = "cartella di sola aggiunta";
constexpr std::string_view OtherUsersIndex = "ALBUMS.INF di un altro utente in una cartella condivisa";
constexpr std::string_view WouldNotFit = "Non entrerebbero in ALBUMS.INF (dal 200° record in poi):";

// Before the change that replacing an existing index would make (index/ChangeSummary.h).
constexpr std::string_view ExistingIndex = "ALBUMS.INF esistente: ";

// --check: the index on disk against the one that would be written now.
constexpr std::string_view CheckAgrees = "ALBUMS.INF è aggiornato.";
constexpr std::string_view CheckNoIndex = "ALBUMS.INF non esiste ancora.";
// Before a record's count and name (or NoRecord), with --verbose; "Titolo" for the title.
constexpr std::string_view RecordLabel = "Record ";
constexpr std::string_view TitleRecordLabel = "Titolo";
constexpr std::string_view OnDisk = " sul disco: ";
constexpr std::string_view Now = " ora: ";
constexpr std::string_view NoRecord = "(nessuno)";

} // namespace brimsel::cli::texts
