/*
 * Checks the given keys before any field changes, so an unknown one leaves the form untouched.
 */
#include "stake_arguments.h"

#include "play/payout.h"
#include "ui/stake_form.h"

#include <QLineEdit>

bool TypeStakes(StakeForm& form, const QMap<QString, QString>& stakes, QString& error) {
    for (auto stake = stakes.cbegin(); stake != stakes.cend(); ++stake) {
        if (form.FieldNamed(stake.key()) == nullptr) {
            error = QStringLiteral("no stake field is named \"") + stake.key() + QLatin1Char('"');
            return false;
        }
    }
    for (const StakeSort& sort : kStakeSorts) {
        const QString key = QLatin1String(sort.key.data(), static_cast<qsizetype>(sort.key.size()));
        // Used without a null check, so the form must have a field for each entry of kStakeSorts.
        QLineEdit* field = form.FieldNamed(key);
        if (field->isEnabled()) field->setText(stakes.value(key));
    }
    return true;
}
