#pragma once

// What a build tells besides its messages, in Italian like the rest of the program: what the
// scan left out and why, what it could not read, the names the player will show otherwise, and
// what replacing an existing index would change. Every front end prints these as they stand.
#include <string_view>

namespace brimsel::report::texts {

// What was left out, and why.
constexpr std::string_view LeftOutFolder = "Cartella esclusa: ";
constexpr std::string_view Vanished = "Spostata, sostituita o rimossa durante la lettura: ";
constexpr std::string_view ReadFailure = "Errore di lettura in ";
constexpr std::string_view ListingRefused = "Impossibile elencare ";
constexpr std::string_view AttributesRefused = "Impossibile leggere gli attributi di ";
constexpr std::string_view InAlbum = "In ";
constexpr std::string_view NotCounted = " non contata: ";
constexpr std::string_view MissingDisc = "manca ";
constexpr std::string_view Hidden = "nascosta";
constexpr std::string_view System = "di sistema";
constexpr std::string_view ReadOnly = "di sola lettura";
constexpr std::string_view Link = "collegamento simbolico";
constexpr std::string_view OtherAttribute = "attributo ";
constexpr std::string_view IsAFile = "è un file";
constexpr std::string_view OtherNumber = "numero diverso da CD1-CD4";
constexpr std::string_view OtherWord = "parola diversa da CD";

// How a name changes on its way into the index: after the name on disk, the name the player
// shows.
constexpr std::string_view OnThePlayer = " sul lettore: ";
constexpr std::string_view SubstitutedNote = " (caratteri sostituiti da \"?\")";
constexpr std::string_view CutNote = " (accorciato a 255 byte)";
// How many albums the index holds, after the success message.
constexpr std::string_view AlbumWritten = " album scritto in ALBUMS.INF.";
constexpr std::string_view AlbumsWritten = " album scritti in ALBUMS.INF.";

// What replacing an existing index would change.
constexpr std::string_view NewAlbum = "album nuovo";
constexpr std::string_view NewAlbums = "album nuovi";
constexpr std::string_view RemovedAlbum = "rimosso";
constexpr std::string_view RemovedAlbums = "rimossi";
constexpr std::string_view OtherDiscCount = "con un numero di CD diverso";
constexpr std::string_view NoDifference = "nessuna differenza";
// The title's change; each title between « and ».
constexpr std::string_view TheTitle = "il titolo ";
constexpr std::string_view TitleRemoved = " verrebbe tolto";
constexpr std::string_view TitleAdded = " verrebbe aggiunto";
constexpr std::string_view TitleBecomes = " diventerebbe ";
constexpr std::string_view ExistingUnreadable = "impossibile leggerlo";
constexpr std::string_view ExistingMalformed = "non è un indice valido: ";

// Why a file is not a well-formed index.
constexpr std::string_view NotAFile = "non è un file regolare";
constexpr std::string_view EmptyFile = "il file è vuoto";
constexpr std::string_view PartialRecord = "la dimensione non è un multiplo di 260 byte";
constexpr std::string_view TooLarge = "il file supera 52000 byte";
constexpr std::string_view BadTitleCount = "il record del titolo non ha il valore 0 o 1";

} // namespace brimsel::report::texts
