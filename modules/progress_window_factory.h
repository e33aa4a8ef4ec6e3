/*
 * Declares the interface through which a plugin supplies the dialog over a learner's record, and
 * registers it with Qt for casting.
 */
#pragma once

#include <QtPlugin>

#include "ui/record/rule_practice.h"

#include <memory>

class LearnerRecord;
class QDialog;
class QWidget;

namespace quorvel::modules {

// The Progress module, with Qt Charts: the window over the learner's record.
class ProgressWindowFactory {
public:
    static constexpr const char* kModule = "quorvel_progress";

    virtual ~ProgressWindowFactory() = default;
    virtual std::unique_ptr<QDialog> progressWindow(LearnerRecord& record, RulePractice practice,
                                                    QWidget* parent) const = 0;
};

}  // namespace quorvel::modules

// loadModule compares this string with the plugin's metadata, so both sides must be built with the
// same one.
#define QUORVEL_PROGRESS_WINDOW_FACTORY_IID "org.quorvel.Quorvel.ProgressWindowFactory/2"
Q_DECLARE_INTERFACE(quorvel::modules::ProgressWindowFactory, QUORVEL_PROGRESS_WINDOW_FACTORY_IID)
