#pragma once

#include <string_view>

namespace brimsel::messages {

// The command's own texts (UTF-8), shown by the front end as they stand.
constexpr std::string_view WrongDirectory = "Directory inserita incorretta";
constexpr std::string_view NoSpace = "Spazio insufficiente per la memorizzazione del file ALBUMS.INF";
constexpr std::string_view ReplaceExisting = "File ALBUMS.INF esistente. Sostituirlo ?";
constexpr std::string_view CannotCreate = "Impossibile creare il file ALBUMS.INF.";
constexpr std::string_view Created = "Creazione del file ALBUMS.INF effettuata con successo.";
constexpr std::string_view TooManyAlbums = "Troppi album nella directory: ALBUMS.INF può contenerne al massimo 199.";

} // namespace brimsel::messages
