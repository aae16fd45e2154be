#include "platform/vision/Network.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"
#include "platform/base/Resources.h"

namespace parvalo {

Network::Network(const QString& fileName)
    : m_path(Resources::path(u"models/"_s + fileName))
{
}

bool Network::isInstalled() const
{
    return Files::size(m_path) > 0;
}

std::vector<cv::Mat> Network::run(const cv::Mat& input, const std::vector<std::string>& outputNames)
{
    const std::scoped_lock lock(m_mutex);
    checkCancellation();
    if (m_net.empty()) {
        if (!isInstalled()) {
            throw Problem(u"This step needs the model file “%1”. Run scripts/fetch-models to download it."_s.arg(
                Path::name(m_path)));
        }
        const QByteArray model = Files::read(m_path);
        m_net = cv::dnn::readNetFromONNX(model.constData(), model.size());
    }

    std::vector<cv::Mat> outputs;
    m_net.setInput(input);
    m_net.forward(outputs, outputNames);
    for (cv::Mat& output : outputs)
        output = output.clone(); // The next run writes over the network's own.
    return outputs;
}

} // namespace parvalo
