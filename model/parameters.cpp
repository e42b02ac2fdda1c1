#include "parameters.h"

#include "fp_checks.h"
#include "numbers.h"

#include <optional>

namespace {

void readNumber(const ParameterPanel& panel, PanelEdit edit, double& field) {
    const QString text = panel.text(edit);
    if (!text.isEmpty())
        field = textToFloat(text);
}

void readName(const ParameterPanel& panel, PanelEdit edit, QString& field,
              const QString& defaultName) {
    const QString text = panel.text(edit);
    field = text.isEmpty() ? defaultName : text;
}

struct Failure {
    const char* message;
    PanelEdit edit;
};

} // namespace

qint32 stepsForYears(qint32 years) {
    return static_cast<qint32>(static_cast<quint32>(years) * static_cast<quint32>(kSamplesPerYear));
}

void ReadParameters(ParameterPanel& panel, QString& PreyName, QString& PredatorName, double& Prey0,
                    double& Predator0, double& CarryingCapacity, double& PreyGrowthRate,
                    double& PredationRate, double& PredatorDeathRate, double& PredatorGrowthRate,
                    double& PredationEfficiency, qint32& Years, QString& ErrorText) {
    ErrorText.clear();
    PreyName.clear();
    PredatorName.clear();
    Prey0 = Predator0 = CarryingCapacity = 0;
    PreyGrowthRate = PredationRate = PredatorDeathRate = 0;
    PredatorGrowthRate = PredationEfficiency = 0;
    Years = 0;

    const bool logistic = panel.logisticGrowth();
    const bool alternate = panel.alternateFormulae();

    readName(panel, PanelEdit::PreyName, PreyName, QStringLiteral("prey"));
    readNumber(panel, PanelEdit::Prey, Prey0);
    readNumber(panel, PanelEdit::PreyGrowthRate, PreyGrowthRate);
    readName(panel, PanelEdit::PredatorName, PredatorName, QStringLiteral("predator"));
    readNumber(panel, PanelEdit::Predator, Predator0);
    if (logistic)
        readNumber(panel, PanelEdit::PreyCarryingCapacity, CarryingCapacity);
    readNumber(panel, PanelEdit::PredatorDeathRate, PredatorDeathRate);
    readNumber(panel, PanelEdit::PredationRate, PredationRate);
    readNumber(panel, PanelEdit::PredatorGrowthRate,
               alternate ? PredationEfficiency : PredatorGrowthRate);
    if (const QString years = panel.text(PanelEdit::EndTime); !years.isEmpty())
        Years = textToInt(years);

    // The rules in order; each comparison is made only when the rule is reached, so a NaN
    // raises its error at the first rule that looks at it.
    const auto bothPresent = [&] { return fp::greater(Prey0, 0) && fp::greater(Predator0, 0); };
    const auto firstFailure = [&]() -> std::optional<Failure> {
        if (fp::less(Prey0, 0))
            return Failure{"Initial prey must be greater than 0", PanelEdit::Prey};
        if (fp::less(Predator0, 0))
            return Failure{"Initial predator population must be greater than 0",
                           PanelEdit::Predator};
        if (fp::equal(Prey0, 0) && fp::equal(Predator0, 0))
            return Failure{"At least one of prey or predator population must be greater than 0",
                           PanelEdit::Prey};
        if (logistic && fp::lessEq(CarryingCapacity, 0))
            return Failure{"Carrying capacity must be greater than 0",
                           PanelEdit::PreyCarryingCapacity};
        if (fp::greater(Prey0, 0) && fp::lessEq(PreyGrowthRate, 0))
            return Failure{"Prey growth rate must be greater than 0", PanelEdit::PreyGrowthRate};
        if (fp::greater(Predator0, 0) && fp::lessEq(PredatorDeathRate, 0))
            return Failure{"Predator death rate must be greater than 0",
                           PanelEdit::PredatorDeathRate};
        if (bothPresent() && fp::lessEq(PredationRate, 0))
            return Failure{"Predation death rate must be greater than 0", PanelEdit::PredationRate};
        if (!alternate && bothPresent() && fp::lessEq(PredatorGrowthRate, 0))
            return Failure{"Predation growth rate must be greater than 0",
                           PanelEdit::PredatorGrowthRate};
        if (alternate && bothPresent() && fp::lessEq(PredationEfficiency, 0))
            return Failure{"Predation efficiency rate must be greater than 0",
                           PanelEdit::PredatorGrowthRate};
        if (Years < kMinYears)
            return Failure{"Time period must be greater than or equal to 5 years",
                           PanelEdit::EndTime};
        // One click computes the whole run: this bound keeps it near a second and ~11 MB.
        if (Years > kMaxYears)
            return Failure{"Time period must be less than or equal to 2000 years",
                           PanelEdit::EndTime};
        return std::nullopt;
    };
    if (const auto failure = firstFailure()) {
        ErrorText = QString::fromUtf8(failure->message);
        panel.focus(failure->edit);
        return;
    }

    const QString caption = QStringLiteral("Single species model");
    if (fp::equal(Predator0, 0)) {
        QString message = QStringLiteral("No predators: Prey population will ");
        if (logistic)
            message += (fp::greaterEq(CarryingCapacity, Prey0) ? QStringLiteral("grow")
                                                               : QStringLiteral("decrease")) +
                       QStringLiteral(" until carrying capacity is reached.");
        else
            message += QStringLiteral("grow infinitely.");
        panel.warn(caption, message);
        PredatorName.clear();
        PredationRate = PredatorDeathRate = PredatorGrowthRate = PredationEfficiency = 0;
        for (PanelEdit edit : {PanelEdit::PredatorName, PanelEdit::PredatorDeathRate,
                               PanelEdit::PredatorGrowthRate, PanelEdit::PredationRate})
            panel.clear(edit);
    } else if (fp::equal(Prey0, 0)) {
        panel.warn(caption,
                   QStringLiteral("No prey: Predator population will die out by starving."));
        PreyName.clear();
        PreyGrowthRate = PredationRate = PredatorGrowthRate = PredationEfficiency = 0;
        for (PanelEdit edit : {PanelEdit::PreyName, PanelEdit::PreyGrowthRate,
                               PanelEdit::PredatorGrowthRate, PanelEdit::PredationRate})
            panel.clear(edit);
    }
}
