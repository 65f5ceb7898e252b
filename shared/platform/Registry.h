#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

namespace qv {

// A small hierarchical store of text values: the installation's machine-scope
// values ("Software\tirvan_ag\lumetrion" with "ProgramDir" and "CfgFileName")
// and the component registrations ("Software\Classes\...").
//
// Key paths use "\" between levels; key and value names are matched without
// regard to case and keep the spelling they were created with. The empty value
// name is the key's default value. Every call reads the file afresh, so other
// processes' changes are seen; every change is one locked read-modify-write that
// replaces the file atomically, so a crash never leaves a half-written file.
class Registry {
public:
    // One change of a batch, applied together with the others in one write.
    class Batch {
    public:
        void set(const QString& key, const QString& name, const QString& data);
        void createKey(const QString& key);
        void removeKey(const QString& key);  // with everything below it
        void removeValue(const QString& key, const QString& name);

    private:
        friend class Registry;
        enum class Op { Set, CreateKey, RemoveKey, RemoveValue };
        struct Change {
            Op op;
            QString key, name, data;
        };
        std::vector<Change> changes_;
    };

    // A registry kept in `filePath`; an empty path means the machine registry,
    // located anew at every call (see machinePath()).
    explicit Registry(QString filePath = {});

    // The installation's machine-scope registry.
    static Registry& machine();
    // Environment variable QV_MACHINE_REGISTRY if set, otherwise the path fixed at build time.
    static QString machinePath();

    QString filePath() const;

    std::optional<QString> value(const QString& key, const QString& name) const;
    bool keyExists(const QString& key) const;
    QStringList subKeyNames(const QString& key) const;
    QStringList valueNames(const QString& key) const;

    bool setValue(const QString& key, const QString& name, const QString& data);
    bool createKey(const QString& key);
    bool removeKey(const QString& key);
    bool removeValue(const QString& key, const QString& name);
    bool apply(const Batch& batch);

    // Why the last change failed, in words for a person.
    QString lastError() const { return lastError_; }

private:
    QString path_;
    QString lastError_;
};

}  // namespace qv
