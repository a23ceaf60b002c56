#pragma once
// The Fav commands and the favourite collections they keep.

class QString;
class TCommandContext;
class TWindowServices;

// Puts `fileName` first in the favourite collections.
void AddToFavourites(TWindowServices& window, const QString& fileName);

void actFavAddExecute(TCommandContext& context);
void actFavDeleteExecute(TCommandContext& context);
void actFavManagerExecute(TCommandContext& context);
