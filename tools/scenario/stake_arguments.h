#pragma once

#include <QMap>
#include <QString>

class StakeForm;

// Types each stake a command names (`ambo=1`, `determinato2=0,50`, keyed as kStakeSorts) into its
// field of `form` and blanks the sorts it does not name; a closed field keeps what it holds, as a
// player cannot type into it. False, with `error`, when a key names no stake field.
bool TypeStakes(StakeForm& form, const QMap<QString, QString>& stakes, QString& error);
