// The Progress module: Qt Charts, with Qt OpenGL, comes at the first
// Progress window.
#include "modules/progress_window_factory.h"
#include "ui/record/progress_window.h"

#include <QObject>

namespace quorvel::modules {

class ProgressPlugin : public QObject, public ProgressWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVEL_PROGRESS_WINDOW_FACTORY_IID)
    Q_INTERFACES(quorvel::modules::ProgressWindowFactory)

public:
    std::unique_ptr<QDialog> progressWindow(LearnerRecord& record, RulePractice practice,
                                            QWidget* parent) const override
    {
        return std::make_unique<ProgressWindow>(record, parent, std::move(practice));
    }
};

}  // namespace quorvel::modules

#include "progress_plugin.moc"
