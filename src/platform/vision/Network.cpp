/*
 * Runs an ONNX model on an input and hands back its named outputs, reading the model file only
 * when a copy of the network is made.
 */
#include "platform/vision/Network.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Resources.h"

namespace parvalo {

// The loader holds this object's address, so the object must stay in place while copies may still
// be loaded.
Network::Network(const QString& fileName)
    : m_path(Resources::path(u"models/"_s + fileName))
    , m_copies([this] { return load(); })
{
}

bool Network::isInstalled() const
{
    // An empty file counts as missing.
    return Files::size(m_path) > 0;
}

cv::dnn::Net Network::load() const
{
    if (!isInstalled()) {
        throw Problem(
            u"This step needs the model file “%1”. Run scripts/fetch-models to download it."_s.arg(Path::name(m_path)));
    }
    const QByteArray model = Files::read(m_path);
    return cv::dnn::readNetFromONNX(model.constData(), model.size());
}

std::vector<cv::Mat> Network::run(const cv::Mat& input, const std::vector<std::string>& outputNames)
{
    // Cancellation is checked only here, so a forward pass once begun runs to its end.
    checkCancellation();
    return m_copies.with([&](cv::dnn::Net& net) {
        std::vector<cv::Mat> outputs;
        net.setInput(input);
        // The outputs come in the order of the names.
        net.forward(outputs, outputNames);
        for (cv::Mat& output : outputs)
            output = output.clone(); // The next run writes over the network's own.
        return outputs;
    });
}

} // namespace parvalo
