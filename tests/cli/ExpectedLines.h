#pragma once

// The lines brimsel-index prints that many tests expect, each with its line end, written once:
// the program's messages as the users read them, and the command line's own lines about an
// existing index.
#include <string>

namespace brimsel::test::lines {

inline const std::string Created = "Creazione del file ALBUMS.INF effettuata con successo.\n";
inline const std::string WrongDirectory = "Directory inserita incorretta\n";
inline const std::string NoSpace = "Spazio insufficiente per la memorizzazione del file ALBUMS.INF\n";
inline const std::string CannotCreate = "Impossibile creare il file ALBUMS.INF.\n";
inline const std::string Replace = "File ALBUMS.INF esistente. Sostituirlo ?\n";
// The question, answered by an option on its own line.
inline const std::string ReplaceYes = "File ALBUMS.INF esistente. Sostituirlo ? sì (--yes)\n";
inline const std::string ReplaceNo = "File ALBUMS.INF esistente. Sostituirlo ? no (--no)\n";
inline const std::string Kept =
    "ALBUMS.INF esistente mantenuto perché l'ingresso non è un terminale: usare --yes per sostituirlo.\n";
// On a terminal: the prompt after the question, where Enter alone answers sì; the hint before
// it comes again, after an answer that is not one of those accepted; the line after the question
// when input ended unanswered.
inline const std::string Prompt = "[S/n] ";
inline const std::string AnswerHint = "Rispondere s o sì (o premere Invio) per sostituire, n o no per mantenere.\n";
inline const std::string KeptAtEndOfInput =
    "ALBUMS.INF esistente mantenuto perché l'ingresso è finito senza una risposta.\n";
// What replacing would change, told before the question.
inline const std::string OneNewAlbum =
    "ALBUMS.INF esistente: 1 album nuovo, 0 rimossi, 0 con un numero di CD diverso.\n";
inline const std::string NotAnIndex =
    "ALBUMS.INF esistente: non è un indice valido: la dimensione non è un multiplo di 260 byte.\n";

} // namespace brimsel::test::lines
