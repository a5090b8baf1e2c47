#pragma once

#include <string>

/// The game's pages on the web, as assets/links.json gives them. A page that does not exist has an empty address.
struct WebLinks {
    std::string Store;
    std::string Discord;
    std::string Facebook;
    std::string Twitter;
    std::string Twitch;
    std::string Newsletter;
    std::string Velkoris;

    static WebLinks Load();
};
