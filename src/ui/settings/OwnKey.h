#pragma once

#include "planning/Provider.h"
#include "ui/kit/Background.h"
#include "ui/kit/Chain.h"

#include <QStringList>

namespace parvalo {

/// The state of the own-key settings, without widgets. It never holds a key, only its mask.
class OwnKey {
public:
    explicit OwnKey(Action changed);

    /// A mask and the last four characters, unless those would be too much of the key.
    static QString masked(const QString& key);

    /// Takes up the chosen provider, if that is another one now.
    void followProvider();
    /// Stores the key once the provider has accepted it.
    void add(const QString& key);
    void test();
    void remove();
    void chooseModel(const QString& model);

    bool isBusy() const { return m_work.isRunning(); }
    /// The models that the last test listed, and the chosen one.
    QStringList models() const;
    /// What a passed test has to say; empty before one.
    QString verdict() const;

    std::optional<Provider> provider;
    std::optional<QString> mask; ///< Set while a key is stored.
    QString error;

private:
    /// What a call to the keyring or the provider found out.
    struct Findings {
        std::optional<QString> mask;
        std::optional<QStringList> models;
    };

    void start(std::function<Findings(Provider)> work);

    Action m_changed;
    std::optional<QStringList> m_listed;
    Background m_work;
};

} // namespace parvalo
